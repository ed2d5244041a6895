// The page in a real browser (node play.mjs GAME_FOLDER SHOTS_FOLDER, through run.sh):
// level 1 played with real mouse events, the page reloaded, level 2 found unlocked (the store
// came back from IndexedDB), and screenshots in Persian and English.
import {chromium} from 'playwright-core';
import {join} from 'node:path';
import {serve} from './serve.mjs';

const [folder, shots] = process.argv.slice(2);
const W = 540, H = 960;  // the design screen's shape at half size: canvas units map to pixels by 1/2
const started = Date.now();
const say = (m) => console.log(`[${((Date.now() - started) / 1000).toFixed(1)} s] ${m}`);

// A point in canvas units (from the screen's middle, y up) on the page.
const at = ([x, y]) => ({x: W / 2 + x / 2, y: H / 2 - y / 2});

const server = await serve(folder);
const base = `http://127.0.0.1:${server.address().port}/tolvary.html`;
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium', headless: false,
  args: ['--headless=new', '--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
         '--autoplay-policy=no-user-gesture-required'],
});
let failed = false;
const check = (ok, what) => { say(`${ok ? 'ok  ' : 'FAIL'} ${what}`); if (!ok) failed = true; };

// The game has started and its level is on screen and playable.
const playable = () => { try { return Module.calledRun && Module._tolvary_progress(2) === 1; } catch { return false; } };

async function open(page, url) {
  const t0 = Date.now();
  await page.goto(url);
  await page.waitForFunction(playable,
                             null, {timeout: 180000, polling: 100});
  // A few frames more, so the level's entrance has settled.
  await page.waitForTimeout(1500);
  return Date.now() - t0;
}
const progress = (page, what) => page.evaluate((w) => Module._tolvary_progress(w), what);

async function drag(page, from, to) {
  const a = at(from), b = at(to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  for (let i = 1; i <= 30; ++i) {
    await page.mouse.move(a.x + (b.x - a.x) * i / 30, a.y + (b.y - a.y) * i / 30);
    await page.waitForTimeout(16);
  }
  await page.mouse.up();
}

try {
  const context = await browser.newContext({viewport: {width: W, height: H}, deviceScaleFactor: 1});
  const page = await context.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => { log.push(String(e)); say(`page error: ${e}`); });

  const firstLoad = await open(page, base);
  say(`first start, playable after ${firstLoad} ms`);
  check(await progress(page, 0) === 1, 'a new player starts at level 1');
  check(await progress(page, 1) === 1, 'only level 1 is unlocked');
  await page.screenshot({path: join(shots, 'persian-level1.png')});

  // Level 1: the crow flies to the bowl (content/Levels/Level_CrowDrinkWater.json: Crow at
  // -230,250, Bowl at 230,-520), dragged as a finger would.
  const frames0 = await page.evaluate(() => new Promise((r) => { let n = 0; const t = performance.now();
    const f = () => (++n < 120 ? requestAnimationFrame(f) : r(n / ((performance.now() - t) / 1000))); requestAnimationFrame(f); }));
  say(`the page draws at ${frames0.toFixed(0)} frames a second`);
  await drag(page, [-230, 250], [230, -520]);
  await page.waitForFunction(() => Module._tolvary_progress(1) >= 2, null, {timeout: 20000, polling: 100})
    .catch(() => {});
  check(await progress(page, 1) >= 2, 'level 1 solved: level 2 unlocked');
  await page.waitForTimeout(2500);  // the win popup, and the store copied to IndexedDB
  await page.screenshot({path: join(shots, 'persian-level1-solved.png')});
  // The win panel's next-level button (content/UI/Panel_Congratulation.json: NextLevel at 0,-400).
  await page.mouse.click(at([0, -400]).x, at([0, -400]).y);
  await page.waitForFunction(() => Module._tolvary_progress(0) === 2, null, {timeout: 10000, polling: 100})
    .catch(() => {});
  check(await progress(page, 0) === 2, 'the next-level button goes on to level 2');
  await page.waitForTimeout(1500);
  check(await page.evaluate(() => Module.tolvaryStoreSyncs) > 0, 'the store was copied to IndexedDB');

  const reload = Date.now();
  await page.reload();
  await page.waitForFunction(playable,
                             null, {timeout: 180000, polling: 100});
  say(`reloaded, playable after ${Date.now() - reload} ms`);
  check(await progress(page, 1) >= 2, 'after a reload, level 2 is still unlocked');
  check(await progress(page, 0) === 2, 'after a reload, the game is at level 2');
  await page.waitForTimeout(1500);
  await page.screenshot({path: join(shots, 'persian-level2-after-reload.png')});

  // English, in a fresh context (its own IndexedDB), and a wide window: the page fills it.
  const english = await (await browser.newContext({viewport: {width: W, height: H}})).newPage();
  await open(english, `${base}?lang=English`);
  await english.screenshot({path: join(shots, 'english-level1.png')});
  // The on-screen senses: the panel opens, and its buttons reach the game without a fault.
  await english.click('#senses-toggle');
  for (const b of ['[data-act=shake]', '[data-act=turn]', '[data-act=turn]', '[data-act=up]']) await english.click(b);
  await english.waitForTimeout(500);
  check(await english.evaluate(() => Module._tolvary_progress(2)) === 1, 'the on-screen senses leave the level playing');
  await english.screenshot({path: join(shots, 'english-senses.png')});
  const wide = await (await browser.newContext({viewport: {width: 1280, height: 720}})).newPage();
  await open(wide, `${base}?lang=English&level=2`);
  await wide.screenshot({path: join(shots, 'english-level2-wide.png')});
  if (failed) console.log(log.slice(-40).join('\n'));
} catch (e) {
  say(`FAIL ${e}`);
  failed = true;
} finally {
  await browser.close();
  server.close();
}
say(failed ? 'the browser test FAILED' : 'the browser test passed');
process.exit(failed ? 1 : 0);
