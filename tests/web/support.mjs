// What the browser tests share: the site served on loopback, Debian's Chromium as a phone, taps
// placed where the desktop build lays the same controls out, and the store read from the page.
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import {PNG} from "pngjs";
import {serve} from "../../web/serve.mjs";

export const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
export const site = process.env.SIXDICE_SITE || path.join(root, "build/web/site");
// The desktop build, headless: it says where each control is, and draws the frames compared.
export const native = process.env.SIXDICE_NATIVE || path.join(root, "build/web/host/sixdice");

export const phones = {
  small: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  large: {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true},
};
const phoneAgent = "Mozilla/5.0 (Linux; Android 14; Pixel) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36";

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":")) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error("Chromium is not on PATH (Debian's package chromium), nor set in CHROMIUM");
}

// A browser with a profile of its own, so a reload finds what the page stored.
export async function startBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "sixdice-chromium-"));
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--disable-quic", "--enable-unsafe-swiftshader"];
  // Chromium will not start as root with its sandbox; players are not root.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({executablePath: chromium(), headless: true, userDataDir: profile, args});
  const server = await serve(site, 0);
  const address = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser, address,
    async close() {
      await browser.close();
      server.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

// A test's own browser, closed whatever the test does.
export async function withBrowser(fn) {
  const b = await startBrowser();
  try {
    return await fn(b);
  } finally {
    await b.close();
  }
}

export async function openPhone(browser, url, phone = phones.small) {
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", error => errors.push(error.message));
  page.errors = errors;
  await page.emulate({viewport: phone, userAgent: phoneAgent});
  page.phone = phone;
  await page.goto(url);
  await waitForFirstFrame(page);
  return page;
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction("window.Module && Module.firstFrameAt", {timeout: 30000});
}

export function screenPixels(phone) {
  return {w: Math.round(phone.width * phone.deviceScaleFactor), h: Math.round(phone.height * phone.deviceScaleFactor)};
}

// Runs the desktop build headless at the phone's pixel size on a driver script; its output lines.
export function runNative(lines, phone = phones.small) {
  const {w, h} = screenPixels(phone);
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "sixdice-native-"));
  try {
    const out = execFileSync(native, ["--headless", "--size", String(w), String(h), "--data-dir", data, "--script", "-"],
                             {input: lines.join("\n") + "\nquit\n", encoding: "utf8"});
    return out.split("\n").filter(Boolean);
  } finally {
    fs.rmSync(data, {recursive: true, force: true});
  }
}

// Where the desktop build puts each control, after the presses before it: {path: {x, y}} in
// pixels from the top left. `steps` are driver lines; "print PATH" lines are answered.
export function placesOf(steps, phone = phones.small) {
  const {h} = screenPixels(phone);
  const places = {};
  for (const line of runNative(steps, phone)) {
    const m = /^(\S+) .*pos=(-?\d+),(-?\d+)/.exec(line);
    if (m) places[m[1]] = {x: Number(m[2]), y: h - Number(m[3])};
  }
  return places;
}

// A finger's tap on a control, at its place on the screen.
export async function tap(page, place) {
  if (!place) throw new Error("no place to tap");
  const s = page.phone.deviceScaleFactor;
  await page.touchscreen.tap(place.x / s, place.y / s);
}

export const pause = ms => new Promise(done => setTimeout(done, ms));

// A stored value, read with SQLite from a copy of the page's own store.
export async function stored(page, key) {
  const files = await page.evaluate(() => {
    const out = {};
    for (const name of Module.FS.readdir("/data"))
      if (name.startsWith("settings.db")) {
        const bytes = Module.FS.readFile("/data/" + name);
        let text = "";
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        out[name] = btoa(text);
      }
    return out;
  });
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "sixdice-store-"));
  try {
    for (const [name, base64] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), Buffer.from(base64, "base64"));
    if (!files["settings.db"]) return undefined;
    const out = execFileSync("sqlite3", [path.join(dir, "settings.db"), `SELECT value FROM settings WHERE key = '${key.replace(/'/g, "''")}'`],
                             {encoding: "utf8"});
    return out.trim() === "" ? undefined : out.trim();
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

export function readPng(file) {
  return PNG.sync.read(fs.readFileSync(file));
}
export function decodePng(buffer) {
  return PNG.sync.read(Buffer.from(buffer));
}

// Mean absolute difference per channel (0-255) and the share of pixels whose every channel is
// within `near`, over the pixels outside the masked boxes ({x, y, w, h} in pixels).
export function compare(a, b, {near = 16, masks = []} = {}) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  let sum = 0, counted = 0, close = 0;
  for (let y = 0; y < a.height; y++) {
    for (let x = 0; x < a.width; x++) {
      if (masks.some(m => x >= m.x && x < m.x + m.w && y >= m.y && y < m.y + m.h)) continue;
      const i = (y * a.width + x) * 4;
      let worst = 0;
      for (let c = 0; c < 3; c++) {
        const d = Math.abs(a.data[i + c] - b.data[i + c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      counted++;
      if (worst <= near) close++;
    }
  }
  return {mean: sum / (3 * counted), within: close / counted};
}
