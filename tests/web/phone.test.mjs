// The browser build on a phone: Debian's chromium, headless, as an 844x390 touch screen. The game's
// state is read through the page's inspection calls (dreadhouse.html?inspect).
//   node --test tests/web/        (after `make web`; DREADHOUSE_WEB_SHOTS=DIR keeps the screenshots there)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../tools/webserve/serve.mjs';
import { decodePng, pictureSummary } from './png.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '../..');
const pageDir = process.env.DREADHOUSE_WEB_DIR ?? join(root, 'build/web');
const shots = process.env.DREADHOUSE_WEB_SHOTS;
const figures = {};

let server, browser, context, page, url;
const refused = [];  // addresses off this machine that pages asked for

const state = () => page.evaluate(() => Module.dreadhouse.state());
const object = (path) => page.evaluate((p) => Module.dreadhouse.object(p), path);
const frames = async (n) => {
  const start = (await state()).frames;
  await page.waitForFunction((end) => Module.dreadhouse.state().frames >= end, start + n, { timeout: 20000 });
};
const shown = (path, timeout = 20000) =>
  page.waitForFunction((p) => { const o = Module.dreadhouse.object(p); return o.active && o.centre; }, path, { timeout });
const canvasOrigin = () => page.evaluate(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return [r.left, r.top]; });

// A tap on a UI object's centre, once it is shown, and two frames for the game to take it (unless the
// tap ends the game's frames).
async function tap(path, { settle = true } = {}) {
  await shown(path);
  const { centre } = await object(path);
  const [left, top] = await canvasOrigin();
  await page.touchscreen.tap(left + centre[0], top + centre[1]);
  if (settle) await frames(2);
}

async function open() {
  page = await context.newPage();
  page.on('pageerror', (e) => console.log('page error:', e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.firstFrameAt && Module.dreadhouse, null, { timeout: 30000 });
}

// A page of its own (another device, a fresh browser profile) with its own server, closed afterwards.
async function onOwnPage(device, use) {
  const own = await browser.newContext(device);
  const ownServer = await serve(pageDir, 0);
  try {
    const p = await own.newPage();
    await use(p, `http://127.0.0.1:${ownServer.address().port}/dreadhouse.html?inspect`);
  } finally {
    await own.close();
    ownServer.closeAllConnections?.();
    ownServer.close();
  }
}
const started = (p) =>
  p.waitForFunction(() => window.Module && Module.firstFrameAt && Module.dreadhouse.state().frames > 3, null, { timeout: 30000 });

async function screenshot(name) {
  const png = await page.screenshot();
  if (shots) writeFileSync(join(shots, `${name}.png`), png);
  return pictureSummary(decodePng(png));
}

describe('the game on a phone', () => {
  before(async () => {
    server = await serve(pageDir, 0);
    url = `http://127.0.0.1:${server.address().port}/dreadhouse.html?inspect`;
    const args = ['--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
    if (process.getuid?.() === 0) args.push('--no-sandbox');  // chromium's sandbox refuses to run as root
    browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args });
    context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    // Nothing leaves this machine: a tab the game opens elsewhere is seen, never loaded.
    await context.route((address) => address.hostname !== '127.0.0.1', (route) => {
      refused.push(route.request().url());
      return route.abort();
    });
    await open();
  });

  after(async () => {
    await browser?.close();
    server?.closeAllConnections?.();
    server?.close();
    console.log('figures:', JSON.stringify(figures));
  });

  test('the page loads and draws the first-run page over the house', async () => {
    figures.firstFrameMs = Math.round(await page.evaluate(() => Module.firstFrameAt));
    await frames(10);
    const s = await state();
    assert.equal(s.loaded, true);
    assert.deepEqual(s.canvas, [844, 390]);
    assert.equal((await object('Menu/LanguageNext')).active, true);
    const picture = await screenshot('web-phone-language');
    assert.ok(picture.brightShare > 0.01, `mostly black: ${JSON.stringify(picture)}`);
    assert.ok(picture.colours > 50, `too few colours: ${JSON.stringify(picture)}`);
  });

  test('taps go through the first-run pages and the menus into play', async () => {
    await tap('Menu/Settings/Language/Deutsch');
    assert.equal((await object('Menu/Play/Label')).text, 'Spielen');
    await tap('Menu/LanguageNext');
    await tap('Menu/Warning/Next');
    await tap('Menu/Play');
    await tap('Menu/Difficulty/Levels/Normal');
    await tap('Menu/Next');
    await tap('Menu/Story/Start');
    await shown('HUD/Pause', 30000);
    assert.equal((await object('HUD/Stick')).active, true);
    assert.equal((await object('Menu/Title')).active, false);
    await screenshot('web-phone-play');
  });

  test('two fingers at once walk on the stick and look on the screen', async () => {
    const cdp = await context.newCDPSession(page);
    const [left, top] = await canvasOrigin();
    const stick = (await object('HUD/Stick')).centre;
    const before = await state();
    const field = (await object('HUD/TouchField')).centre;  // the look field: the right of the screen
    const look = [left + field[0] - 60, top + field[1]];
    const fingers = (up, right) => [
      { x: left + stick[0], y: top + stick[1] - up, id: 1 },
      { x: look[0] + right, y: look[1], id: 2 },
    ];
    const movedAndTurned = (s) => [
      Math.hypot(s.player[0] - before.player[0], s.player[2] - before.player[2]),
      Math.acos(Math.max(-1, Math.min(1, before.view.reduce((sum, v, i) => sum + v * s.view[i], 0)))),
    ];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(0, 0).slice(0, 1) });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(0, 0) });
    // Both fingers held and dragged (the stick pushed forward, the look finger to the right) until the body
    // has moved and the view turned, for at most 150 frames.
    let moved = 0, turned = 0;
    for (let step = 1; step <= 150 && (moved <= 0.3 || turned <= 0.1); step++) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(Math.min(step, 10) * 5, Math.min(step, 60) * 2) });
      await frames(1);
      [moved, turned] = movedAndTurned(await state());
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.ok(moved > 0.3, `the body moved only ${moved} m`);
    assert.ok(turned > 0.1, `the view turned only ${turned} rad`);
    // The figures of play: the time between frames and the page's own work in each.
    await frames(60);
    const s = await state();
    figures.playFps = Math.round(1000 / s.intervalMs);
    figures.mainThreadMsPerFrame = Number(s.workMs.toFixed(2));
    figures.scenePixels = s.scene;
    figures.longestFrameGapMs = Math.round(s.longestMs);
  });

  test('the hand button takes the thing under the crosshair', async () => {
    // The bucket of the room next to the one the body wakes in: the wall between them ends at x = -29,
    // so the body walks round its end (the two points), then turns to the bucket and walks up to it
    // until the hand button offers it. Steered as a player would: a thumb on the stick while walking
    // (lifted to stand still: a resting thumb is never quite on the stick's centre), a finger held on the
    // look field and moved each frame by part of the way from the crosshair to where the target shows,
    // and a third finger that taps the hand.
    const tag = 'Kova1';
    const route = [[-28.2, 19.8], [-28.2, 17.0]];
    const cdp = await context.newCDPSession(page);
    // (CDP: touchStart names the fingers put down, touchMove those moved, touchEnd those lifted.)
    const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    // After `n` more frames: the body, the view, the bucket and whether the hand is offered, in one call.
    const after = (n) => page.evaluate(async ([n, tag]) => {
      const d = Module.dreadhouse, end = d.state().frames + n;
      while (d.state().frames < end) await new Promise(requestAnimationFrame);
      return { ...d.state(), target: d.thing(tag), hand: d.object('HUD/Hand') };
    }, [n, tag]);
    const [left, top] = await canvasOrigin();
    const aim = (await object('HUD/Crosshair')).centre;
    const stick = (await object('HUD/Stick')).centre;
    const field = (await object('HUD/TouchField')).centre;
    const thumb = (up) => ({ x: left + stick[0], y: top + stick[1] - up, id: 1 });
    let look = { x: left + field[0], y: top + field[1], id: 2 };
    await touch('touchStart', [look]);
    const clamp = (v, most) => Math.max(-most, Math.min(most, v));
    let s = await after(0), offered = 0, taps = 0, thumbDown = false;  // offered: frames in a row, standing still
    for (let step = 0; step < 600 && s.target.active; step++) {
      if (offered >= 3) {
        if (taps++ === 0) await screenshot('web-phone-hand');
        const third = [{ x: left + s.hand.centre[0], y: top + s.hand.centre[1], id: 3 }];
        await touch('touchStart', third);
        await after(1);
        await touch('touchEnd', third);
        s = await after(2);
        offered = 0;
        continue;
      }
      let error, away;  // where the target shows from the crosshair (pixels), how far it is on the ground
      if (route.length) {
        const [x, z] = route[0];
        away = Math.hypot(x - s.player[0], z - s.player[2]);
        if (away < 0.6) { route.shift(); continue; }
        let turn = Math.atan2(x - s.player[0], z - s.player[2]) - Math.atan2(s.view[0], s.view[2]);
        turn = Math.atan2(Math.sin(turn), Math.cos(turn));
        error = [turn * 400, s.view[1] * 300];  // level the view on the way
      } else {
        away = Math.hypot(s.target.position[0] - s.player[0], s.target.position[2] - s.player[2]);
        error = s.target.screen ? [s.target.screen[0] - aim[0], s.target.screen[1] - aim[1]] : [300, 0];
      }
      // The look finger takes a fresh hold at the field's centre before it strays far from it.
      if (Math.hypot(look.x - left - field[0], look.y - top - field[1]) > 150) {
        await touch('touchEnd', [look]);
        look = { ...look, x: left + field[0], y: top + field[1] };
        await touch('touchStart', [look]);
      }
      look = { ...look, x: look.x + clamp(error[0] * 0.15, 12), y: look.y + clamp(error[1] * 0.15, 12) };
      // Pushed less as the body nears a point, since it takes a little while to stop; at the bucket, into
      // the band where the ray reaches it (1.8 m from the eyes) and the view can still look down at it
      // (75 degrees at most), stepping back when too close.
      let walk = 0;
      if (route.length) walk = Math.abs(error[0]) < 60 ? 15 + clamp(away * 25, 20) : 0;
      else if (away > 0.9) walk = Math.abs(error[0]) < 60 ? 12 + clamp((away - 0.7) * 25, 20) : 0;
      else if (away < 0.55) walk = -12;
      if (walk !== 0 && !thumbDown) await touch('touchStart', [thumb(0)]);
      if (walk === 0 && thumbDown) await touch('touchEnd', [thumb(0)]);
      thumbDown = walk !== 0;
      await touch('touchMove', thumbDown ? [thumb(walk), look] : [look]);
      const before = s.player;
      s = await after(1);
      const still = Math.hypot(...s.player.map((v, i) => v - before[i])) < 0.01;
      offered = s.hand.active && walk === 0 && still ? offered + 1 : 0;
    }
    await touch('touchEnd', []);
    assert.equal(s.target.active, false, `not taken after ${taps} taps; body at ${s.player}, looking ${s.view}, the bucket ${JSON.stringify(s.target)}`);
    assert.equal((await object('HUD/BucketIcon')).active, true);  // carried
    assert.deepEqual((await object('HUD/Stick')).stick, [0, 0]);  // every finger lifted
  });

  test('a hidden page pauses the game', async () => {
    await shown('HUD/Pause');
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await frames(2);
    assert.equal((await state()).timeScale, 0);
    assert.equal((await object('Menu/Continue')).active, true);
  });

  test('a reload keeps the preferences', async () => {
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrameAt && Module.dreadhouse, null, { timeout: 30000 });
    await frames(5);
    assert.equal((await object('Menu/LanguageNext')).active, false);  // the first-run pages were done
    assert.equal((await object('Menu/Play')).active, true);
    assert.equal((await object('Menu/Play/Label')).text, 'Spielen');
  });

  test('the privacy button opens its web address in a new tab', async () => {
    const opened = context.waitForEvent('page', { timeout: 10000 });
    await tap('Menu/Privacy');
    const tab = await opened;
    await tab.waitForLoadState().catch(() => {});
    assert.ok(refused.some((a) => /^https?:\/\//.test(a)), `asked for: ${refused}`);
    assert.equal(await tab.evaluate(() => window.opener), null);  // the tab cannot reach back into the game
    await tab.close();
    assert.equal((await object('Menu/Play')).active, true);  // the game goes on underneath
  });

  test('with the server stopped a second visit still starts the game', async () => {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    server.closeAllConnections?.();
    await new Promise((resolve) => server.close(resolve));
    await page.close();
    await open();
    await frames(5);
    assert.equal((await state()).loaded, true);
    assert.equal((await object('Menu/Play/Label')).text, 'Spielen');
  });

  test('quitting shows the thanks page, not a frozen canvas', async () => {
    await tap('Menu/Exit', { settle: false });
    await page.waitForFunction(() => document.body.classList.contains('over-quit'), null, { timeout: 10000 });
    assert.equal(await page.isVisible('#over .quit'), true);
    assert.equal(await page.isVisible('#canvas'), false);
  });

  test('a 3x phone draws its UI at every pixel but its 3-D view at the layout size', async () => {
    await onOwnPage({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true }, async (p, address) => {
      await p.goto(address);
      await started(p);
      const s = await p.evaluate(() => Module.dreadhouse.state());
      assert.deepEqual(s.canvas, [2532, 1170]);
      assert.deepEqual(s.scene, [464, 215]);  // as at 1x: the quality's share of 844x390
    });
  });

  test('a phone held upright is asked to turn; turned, the game shows', async () => {
    await onOwnPage({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true }, async (p, address) => {
      await p.goto(address);
      assert.equal(await p.isVisible('#turn'), true);
      await p.setViewportSize({ width: 844, height: 390 });
      assert.equal(await p.isVisible('#turn'), false);
    });
  });

  test('a desktop browser plays by mouse and keys', async () => {
    await onOwnPage({ viewport: { width: 1280, height: 720 } }, async (p, address) => {
      await p.goto(address);
      await started(p);
      const click = async (path) => {
        await p.waitForFunction((x) => { const o = Module.dreadhouse.object(x); return o.active && o.centre; }, path, { timeout: 30000 });
        const { centre } = await p.evaluate((x) => Module.dreadhouse.object(x), path);
        await p.mouse.click(centre[0], centre[1]);
      };
      await click('Menu/Settings/Language/Francais');
      await p.waitForFunction(() => Module.dreadhouse.object('Menu/Play/Label').text === 'Jouer', null, { timeout: 10000 });
      for (const path of ['Menu/LanguageNext', 'Menu/Warning/Next', 'Menu/Play', 'Menu/Difficulty/Levels/Normal', 'Menu/Next', 'Menu/Story/Start'])
        await click(path);
      await p.waitForFunction(() => Module.dreadhouse.object('HUD/Pause').active, null, { timeout: 30000 });
      await p.keyboard.press('Escape');  // the pause button's key, as in the desktop window
      await p.waitForFunction(() => Module.dreadhouse.state().timeScale === 0, null, { timeout: 10000 });
      assert.equal(await p.evaluate(() => Module.dreadhouse.object('Menu/Continue').active), true);
    });
  });

  test('figures: the size of what the page loads', () => {
    let raw = 0, gzip = 0;
    for (const f of readdirSync(pageDir)) {
      const body = readFileSync(join(pageDir, f));
      raw += body.length;
      gzip += gzipSync(body, { level: 9 }).length;
    }
    figures.rawBytes = raw;
    figures.gzipBytes = gzip;
    assert.ok(gzip > 0);
  });
});
