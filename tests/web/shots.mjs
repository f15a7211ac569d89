// Screenshots of every scene in the browser, at each phone size, to look at:
//   node tests/web/shots.mjs OUT_DIR
import fs from "node:fs";
import path from "node:path";
import {openPhone, pause, phones, startBrowser} from "./support.mjs";

const out = process.argv[2] || "build/web/shots";
fs.mkdirSync(out, {recursive: true});
const scenes = ["mainmenuscene", "playscene", "slotmachinescene", "multiplayerscene", "simulatescene"];
const b = await startBrowser();
try {
  for (const [size, phone] of Object.entries(phones)) {
    for (const scene of scenes) {
      const page = await openPhone(b.browser, `${b.address}?seed=5&ads-fill=0&scene=${scene}`, phone);
      await pause(2500);
      const file = path.join(out, `${scene}-${phone.width}x${phone.height}.png`);
      fs.writeFileSync(file, await page.screenshot());
      console.log(file, page.errors.length ? page.errors : "");
      await page.close();
    }
  }
} finally {
  await b.close();
}
