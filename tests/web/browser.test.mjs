// The web build played in Debian's Chromium as a phone: taps, the store across a reload, the
// offline copy, and the menu drawn as the desktop build draws it.
import {test} from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {compare, decodePng, openPhone, pause, phones, placesOf, readPng, runNative, stored, tap,
        waitForFirstFrame, withBrowser} from "./support.mjs";

const places = placesOf([
  "load mainmenuscene", "print Canvas/PlayButton", "print Canvas/SlotMachineButton", "print Canvas/RewardButton",
  "load playscene", "print Canvas/FaceButtons/FaceButton0", "print Canvas/HomeButton",
  "press Canvas/FaceButtons/FaceButton0", "wait 1", "print Canvas/PlaceYourBet/Card/Bet50", "print Canvas/SpinButton",
]);
const slotPlaces = placesOf(["load slotmachinescene", "print Canvas/SpinButton", "print Canvas/HomeButton"]);
const menuPlaces = placesOf([
  "load mainmenuscene", "wait 1", "print Canvas/NameFlagButton", "print Canvas/RateButton",
  "press Canvas/NameFlagButton", "wait 1", "print Canvas/NameCountryPanel/Card/NameField",
  "print Canvas/NameCountryPanel/Card/OkButton",
]);

// Polls until the store holds key (or it changes from `from`), as a player waits for the turn.
async function storedWhen(page, key, ready, seconds = 30) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await pause(250)) {
    const value = await stored(page, key);
    if (ready(value)) return value;
  }
  assert.fail(`the store's ${key} did not come as awaited`);
}
const turns = value => (value ? value.split("\n").filter(Boolean).length : 0);

async function playClassicTurn(page, turnsBefore) {
  await tap(page, places["Canvas/PlayButton"]);
  await pause(1500);
  await tap(page, places["Canvas/FaceButtons/FaceButton0"]);
  await pause(1000);
  await tap(page, places["Canvas/PlaceYourBet/Card/Bet50"]);
  await pause(600);
  await tap(page, places["Canvas/SpinButton"]);
  await storedWhen(page, "turnHistory.playscene", v => turns(v) === turnsBefore + 1);
  await pause(3000);  // a win's coins land before the table gives its home button back
  return Number(await stored(page, "savedBalance"));
}

test("a classic turn and a slot spin by taps; the wallet is kept across a reload; offline it plays on", () =>
  withBrowser(async b => {
    const page = await openPhone(b.browser, b.address + "?seed=5&ads-fill=0");
    assert.ok(await page.$eval("#loading", e => e.classList.contains("gone")), "the loading bar goes with the first frame");
    await pause(1000);  // the menu's fade
    const afterClassic = await playClassicTurn(page, 0);
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), "running", "sound after the first touch");
    assert.ok(Number.isInteger(afterClassic) && afterClassic !== 1000 - 0, `wallet after the turn: ${afterClassic}`);

    await tap(page, places["Canvas/HomeButton"]);
    await pause(1500);
    await tap(page, places["Canvas/SlotMachineButton"]);
    await pause(1500);
    await tap(page, slotPlaces["Canvas/SpinButton"]);
    await storedWhen(page, "turnHistory.slotmachinescene", v => turns(v) === 1);
    const afterSpin = Number(await stored(page, "savedBalance"));
    await tap(page, slotPlaces["Canvas/HomeButton"]);
    await pause(1500);

    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(Number(await stored(page, "savedBalance")), afterSpin, "the wallet after a reload");
    assert.equal(turns(await stored(page, "turnHistory.playscene")), 1);

    // Offline: the service worker's copy starts the game, and a turn is played and kept.
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while (!navigator.serviceWorker.controller) await new Promise(r => setTimeout(r, 100));
    });
    await page.setOfflineMode(true);
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(Number(await stored(page, "savedBalance")), afterSpin, "the wallet offline");
    await pause(1000);
    const offline = await playClassicTurn(page, 1);
    assert.ok(Number.isInteger(offline));
    assert.deepEqual(page.errors, []);
  }));

test("the menu's frame in the browser is the desktop build's", () =>
  withBrowser(async b => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "sixdice-shot-"));
    try {
      const page = await openPhone(b.browser, b.address + "?seed=5&ads-fill=0");
      await pause(2000);
      const browserShot = decodePng(await page.screenshot());
      const file = path.join(dir, "native.png");
      runNative(["load mainmenuscene", "wait 2", `shot ${file}`]);
      const nativeShot = readPng(file);
      // The free-coins button wobbles for ever: its box is left out.
      const r = places["Canvas/RewardButton"];
      const masks = [{x: r.x - 0.3 * nativeShot.width, y: r.y - 0.08 * nativeShot.height,
                      w: 0.6 * nativeShot.width, h: 0.16 * nativeShot.height}];
      const d = compare(browserShot, nativeShot, {near: 16, masks});
      console.log(`menu: mean ${d.mean.toFixed(2)}, within ${(100 * d.within).toFixed(2)}%`);
      assert.ok(d.mean < 3, `mean difference ${d.mean.toFixed(2)} levels`);
      assert.ok(d.within >= 0.99, `${(100 * d.within).toFixed(2)}% of pixels within 16 levels`);
      assert.deepEqual(page.errors, []);
    } finally {
      fs.rmSync(dir, {recursive: true, force: true});
    }
  }));

test("a tap on the name field raises the phone's keyboard, and what is typed there is the name; Rate opens a tab", () =>
  withBrowser(async b => {
    const page = await openPhone(b.browser, b.address + "?seed=5&ads-fill=0");
    await pause(1000);
    const button = menuPlaces["Canvas/NameFlagButton"];  // its pivot is its right edge
    await tap(page, {x: button.x - 150, y: button.y});
    await pause(1000);
    await tap(page, menuPlaces["Canvas/NameCountryPanel/Card/NameField"]);
    await pause(300);
    assert.equal(await page.evaluate(() => document.activeElement.id), "keys", "the hidden field has the focus");
    for (let i = 0; i < "Player".length; i++) await page.keyboard.press("Backspace");
    await page.keyboard.type("Zoë 7");
    await pause(300);
    await tap(page, menuPlaces["Canvas/NameCountryPanel/Card/OkButton"]);
    await pause(500);
    assert.equal(await stored(page, "playersName"), "Zoë 7");
    assert.notEqual(await page.evaluate(() => document.activeElement.id), "keys", "the keyboard is down");

    const opened = b.browser.waitForTarget(t => t.url().includes("/rate"), {timeout: 10000});
    await tap(page, menuPlaces["Canvas/RateButton"]);
    assert.ok(await opened, "the store page opens in a new tab");
    assert.ok(page.url().startsWith(b.address), "the game stays where it is");
    assert.deepEqual(page.errors, []);
  }));

test("turning the phone refits the game to the page, at the device's pixels", () =>
  withBrowser(async b => {
    const page = await openPhone(b.browser, b.address + "?seed=5&ads-fill=0&scene=playscene");
    const pixels = () => page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(await pixels(), [1170, 2532]);
    await page.setViewport({...phones.small, width: 844, height: 390, isLandscape: true});
    await pause(1000);
    assert.deepEqual(await pixels(), [2532, 1170]);
    assert.deepEqual(page.errors, []);
  }));

test("the page installs: its manifest, icons and a service worker that keeps every file", () =>
  withBrowser(async b => {
    const page = await openPhone(b.browser, b.address);
    const manifest = await page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
    assert.equal(manifest.name, "Six Dice");
    assert.equal(manifest.display, "standalone");
    assert.equal(manifest.orientation, "portrait");
    const sizes = manifest.icons.map(i => i.sizes);
    assert.ok(sizes.includes("192x192") && sizes.includes("512x512"), sizes.join(" "));
    for (const icon of manifest.icons)
      assert.equal(await page.evaluate(async src => (await fetch(src)).status, icon.src), 200, icon.src);
    const kept = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const cache = await caches.open((await caches.keys()).find(k => k.startsWith("sixdice-")));
      return (await cache.keys()).map(r => new URL(r.url).pathname);
    });
    for (const file of ["/", "/index.html", "/page.js", "/sixdice.js", "/sixdice.wasm", "/sixdice.data", "/manifest.webmanifest"])
      assert.ok(kept.includes(file), `${file} is kept (${kept.join(" ")})`);
    assert.deepEqual(page.errors, []);
  }));

test("a second tab of the game says the game is already running and touches nothing", () =>
  withBrowser(async b => {
    const first = await openPhone(b.browser, b.address + "?seed=5&ads-fill=0");
    const second = await b.browser.newPage();
    const said = new Promise(resolve => second.on("dialog", async d => { resolve(d.message()); await d.dismiss(); }));
    await second.goto(b.address + "?seed=6&ads-fill=0");
    const message = await Promise.race([said, pause(30000).then(() => "")]);
    assert.match(message, /already running/, "the second tab says why it does not start");
    await pause(1000);
    assert.equal(await second.evaluate(() => Boolean(window.Module && Module.firstFrameAt)), false, "and draws no frame");
    assert.equal(Number(await stored(first, "savedBalance") ?? 1000), 1000, "the first tab's wallet as it was");
    await second.close();
  }));
