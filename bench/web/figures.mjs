// The web build's figures, as medians: what the page costs to fetch (gzipped), the time from
// navigation to the first drawn menu frame in headless Chromium (software WebGL, loopback), and
// a headless frame of the classic table in the browser against the desktop build's.
//   node bench/web/figures.mjs [LOADS]          (scripts/web bench runs it)
import {spawn} from "node:child_process";
import os from "node:os";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import {openPhone, pause, root, site, startBrowser} from "../../tests/web/support.mjs";

const loads = Number(process.argv[2] || 7);
const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// What a first visit fetches, compressed as the server sends it.
let total = 0;
const sizes = [];
for (const name of fs.readdirSync(site, {recursive: true}).map(String).sort()) {
  const file = path.join(site, name);
  if (!fs.statSync(file).isFile()) continue;
  const gz = zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
  total += gz;
  sizes.push(`${name} ${(gz / 1024).toFixed(0)} KiB`);
}
console.log(`transfer, gzipped: ${(total / 1048576).toFixed(2)} MiB (${sizes.join(", ")})`);

// Each load in a browser of its own: nothing cached, no service worker yet.
const firstFrames = [];
for (let i = 0; i < loads; i++) {
  const b = await startBrowser();
  try {
    const page = await openPhone(b.browser, b.address + "?seed=5&ads-fill=0");
    firstFrames.push(await page.evaluate(() => Module.firstFrameAt));
  } finally {
    await b.close();
  }
}
console.log(`navigation to the first menu frame: median ${median(firstFrames).toFixed(0)} ms ` +
            `(${firstFrames.map(t => t.toFixed(0)).join(", ")})`);

// The headless frame: the same driver script in both builds, timed between two of its lines.
const frames = 60000;
const script = ["load playscene", "wait 1", "print wallet", `wait ${frames / 60}`, "print wallet"];
const between = stamps => (1000 * (stamps[1] - stamps[0])) / frames;  // µs a frame

const b = await startBrowser();
const browserRuns = [];
try {
  const page = await b.browser.newPage();
  const html = `<!doctype html><script>
    window.stamps = [];
    var Module = {arguments: ["--headless", "--seed", "5", "--data-dir", "/bench", "--script", "/bench.txt"],
                  preRun: [() => FS.writeFile("/bench.txt", ${JSON.stringify(script.join("\n") + "\n")})],
                  print: line => { if (line.startsWith("wallet")) stamps.push(performance.now()); }};
    </script><script src="sixdice.js"></script>`;
  await page.setRequestInterception(true);
  page.on("request", r => (r.url().endsWith("/headless.html") ? r.respond({contentType: "text/html", body: html}) : r.continue()));
  for (let i = 0; i < loads; i++) {
    await page.goto(b.address + "headless.html");
    await page.waitForFunction("window.stamps.length === 2", {timeout: 120000});
    browserRuns.push(between(await page.evaluate(() => window.stamps)));
  }
} finally {
  await b.close();
}
const nativeRuns = [];
const nativeGame = process.env.SIXDICE_NATIVE_RELEASE || path.join(root, "build/bench/sixdice");
for (let i = 0; i < loads; i++) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "sixdice-bench-"));
  const stamps = [];
  await new Promise((done, fail) => {
    const child = spawn(nativeGame, ["--headless", "--seed", "5", "--data-dir", data, "--script", "-"]);
    let pending = "";
    child.stdout.on("data", chunk => {
      pending += chunk;
      for (let at; (at = pending.indexOf("\n")) >= 0; pending = pending.slice(at + 1))
        if (pending.startsWith("wallet")) stamps.push(performance.now());
    });
    child.on("error", fail);
    child.on("close", done);
    child.stdin.end(script.join("\n") + "\nquit\n");
  });
  fs.rmSync(data, {recursive: true, force: true});
  nativeRuns.push(between(stamps));
}
const web = median(browserRuns), desktop = median(nativeRuns);
console.log(`a headless frame of the classic table: browser ${web.toFixed(2)} µs, desktop ${desktop.toFixed(2)} µs, ` +
            `ratio ${(web / desktop).toFixed(2)}`);
