// Plays the browser build in Debian's Chromium (headless, WebGL 2 on SwiftShader), by touch,
// and checks what a player on a phone meets. Serves the page itself on 127.0.0.1.
//
//   node tests/web/browser-test.mjs [SITE_DIR]        every check (scripts/test runs this)
//   node tests/web/browser-test.mjs SITE_DIR --bench  time to first frame, fps, transfer size
//
// The game answers questions through its read-only probe (engine/app/BrowserPage.h).
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] && !process.argv[2].startsWith('--') ? process.argv[2] : path.join(here, '../../build/web/site'));
const bench = process.argv.includes('--bench');
const chromium = process.env.CALLEJON_CHROMIUM || '/usr/bin/chromium';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.json': 'application/json',
};

function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function launch() {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--enable-webgl',
                '--ignore-gpu-blocklist', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // root cannot sandbox
  return puppeteer.launch({ executablePath: chromium, headless: 'new', args, protocolTimeout: 300000 });
}

// One page in a context of its own (its own IndexedDB), with every error it raises kept.
class Player {
  constructor(browser, base, errors) {
    this.browser = browser;
    this.base = base;
    this.errors = errors;
  }

  async open(query = '', viewport = { width: 1280, height: 720 }) {
    this.context = this.context || (await this.browser.createBrowserContext());
    this.page = await this.context.newPage();
    await this.page.setViewport({ ...viewport, hasTouch: true, isMobile: false });
    this.page.on('pageerror', (e) => this.errors.push(`page error: ${e.message}`));
    this.page.on('console', (m) => { if (m.type() === 'error') this.errors.push(`console error: ${m.text()}`); });
    this.page.on('requestfailed', (r) => this.errors.push(`request failed: ${r.url()}`));
    this.touch = await this.page.createCDPSession();
    // Full screen changes the page's size under the fingers: only the check of it goes there.
    if (!/fullscreen/.test(query)) query += (query ? '&' : '?') + 'fullscreen=0';
    await this.page.goto(`${this.base}/${query}`, { waitUntil: 'load' });
    await this.firstFrame();
    return this.page;
  }

  async firstFrame() {
    await this.page.waitForFunction(() => window.callejonFirstFrame !== undefined, { timeout: 90000, polling: 100 });
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
    await this.firstFrame();
  }

  probe(query) {
    return this.page.evaluate((q) => JSON.parse(Module.ccall('callejon_probe', 'string', ['string'], [q])), query);
  }

  async until(what, test, timeout = 30000) {
    const end = Date.now() + timeout;
    let last;
    while (Date.now() < end) {
      last = await test();
      if (last) return last;
      await sleep(50);
    }
    throw new Error(`timed out waiting for ${what}`);
  }

  async frames(n) {
    const from = (await this.probe('scene')).frames;
    await this.until(`${n} frames`, async () => (await this.probe('scene')).frames >= from + n);
  }

  // Normalised screen points (0..1, y down) to the page's CSS pixels.
  async pixels(p) {
    const size = await this.page.evaluate(() => [innerWidth, innerHeight]);
    return { x: p.x * size[0], y: p.y * size[1] };
  }

  async fingers(type, points) {
    await this.touch.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })) });
  }

  async tap(widgetPath) {
    const w = await this.until(`${widgetPath} on screen`, async () => {
      const r = await this.probe(`widget ${widgetPath}`);
      return r.found && r.shown ? r : null;
    });
    const at = await this.pixels(w);
    await this.fingers('touchStart', [{ ...at, id: 1 }]);
    await this.frames(2);
    await this.fingers('touchEnd', []);
    await this.frames(2);
  }

  // Draws the page's last screenshot into a 2D canvas and counts its distinct colours.
  async screenshotColours() {
    const png = await this.page.screenshot({ encoding: 'base64' });
    if (process.env.SHOTS) fs.writeFileSync(path.join(process.env.SHOTS, `${this.shots = (this.shots || 0) + 1}.png`), Buffer.from(png, 'base64'));
    return this.page.evaluate(async (data) => {
      const img = new Image();
      img.src = `data:image/png;base64,${data}`;
      await img.decode();
      const c = new OffscreenCanvas(img.width, img.height);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const px = g.getImageData(0, 0, img.width, img.height).data;
      const seen = new Set();
      for (let i = 0; i < px.length; i += 4 * 97) seen.add((px[i] >> 3) << 10 | (px[i + 1] >> 3) << 5 | (px[i + 2] >> 3));
      return seen.size;
    }, png);
  }

  async close() {
    if (this.context) await this.context.close();
  }
}

const checks = {
  async 'the menu draws'(p) {
    await p.open();
    await p.frames(20);
    const scene = await p.probe('scene');
    if (scene.scene !== 'Menu') throw new Error(`started in ${scene.scene}, not Menu`);
    const colours = await p.screenshotColours();
    if (colours < 20) throw new Error(`the screenshot is nearly blank (${colours} colours)`);
    return `${colours} colours on screen`;
  },

  async 'the first touch wakes the sound and goes full screen'(p) {
    await p.open('?fullscreen=1');
    await p.frames(10);
    const before = await p.page.evaluate(() => [Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none', !!document.fullscreenElement]);
    if (before[0] === 'none') throw new Error('the game opened no sound');
    const at = await p.pixels({ x: 0.5, y: 0.5 });
    await p.fingers('touchStart', [{ ...at, id: 1 }]);
    await p.fingers('touchEnd', []);
    const after = await p.until('full screen and sound', () => p.page.evaluate(() =>
      document.fullscreenElement && Module.SDL2.audioContext.state === 'running' ? [Module.SDL2.audioContext.state, true] : null), 10000);
    return `sound ${before[0]} → ${after[0]}, full screen ${before[1]} → ${after[1]}`;
  },

  async 'a tap on JUGAR reaches Cinematica01'(p) {
    await p.open();
    await p.frames(10);
    await p.tap('Interfaz/Jugar/BotonJugar');
    await p.until('Cinematica01', async () => (await p.probe('scene')).scene === 'Cinematica01', 20000);
    return 'Cinematica01 open';
  },

  async 'in Nivel01 the joystick walks the fighter while a second finger punches'(p) {
    await p.open('?scene=Nivel01');
    await p.frames(30);
    const stick = await p.probe('widget Interfaz/ControlesJoystick/Joystick');
    const fist = await p.probe('widget Interfaz/ControlesBotones/BotonK');
    if (!stick.found || !fist.found) throw new Error('no joystick or fist button in Nivel01');
    const before = await p.probe('tag Player');
    const from = await p.pixels(stick);
    await p.fingers('touchStart', [{ ...from, id: 1 }]);
    for (let i = 1; i <= 8; ++i) {
      await p.fingers('touchMove', [{ x: from.x + i * 12, y: from.y - i * 4, id: 1 }]);
      await sleep(30);
    }
    const held = { x: from.x + 96, y: from.y - 32, id: 1 };
    await sleep(1500);
    const walked = await p.probe('tag Player');
    const moved = Math.hypot(walked.x - before.x, walked.z - before.z);
    if (moved < 0.5) throw new Error(`the fighter moved ${moved.toFixed(2)} m with the stick held`);
    const punch = await p.pixels(fist);
    await p.fingers('touchStart', [held, { ...punch, id: 2 }]);
    const swing = await p.until('a punch', async () => {
      const s = (await p.probe('tag Player')).state;
      return /^Golpe/.test(s) ? s : null;
    }, 5000);
    await p.fingers('touchEnd', [held]);
    await p.fingers('touchEnd', []);
    return `walked ${moved.toFixed(2)} m, then ${swing} with the stick still held`;
  },

  async 'a purchase survives a reload'(p) {
    await p.open();
    await p.frames(10);
    const money = async () => (await p.probe('widget Interfaz/ArribaDerecha/ContadorDeDinero')).text;
    for (let i = 0; i < 2; ++i) {  // two rewarded adverts: 100 + 2 × 100 pays for Chispa (300)
      const had = Number(await money());
      await p.tap('Interfaz/ArribaDerecha/Anuncio');
      await p.until('the advert reward', async () => Number(await money()) > had, 20000);
    }
    const saves = await p.page.evaluate(() => window.callejonSaves);
    await p.tap('Interfaz/Tienda/Personaje02/Comprar');
    await p.until('the purchase', async () => (await money()) === '0');
    await p.until('the save written to IndexedDB', () => p.page.evaluate((n) => window.callejonSaves > n, saves));
    await p.reload();
    await p.frames(10);
    const after = await money();
    const select = await p.probe('widget Interfaz/Tienda/Personaje02/Seleccionar');
    if (after !== '0' || !select.shown) throw new Error(`after the reload: money ${after}, Chispa ${select.shown ? 'owned' : 'for sale'}`);
    return 'Chispa still owned, money 0 after the reload';
  },

  async 'once opened, the page plays without a network'(p) {
    const own = await serve();  // a server of its own, shut down half-way
    p.base = `http://127.0.0.1:${own.address().port}`;
    await p.open();
    await p.until('the offline cache filled', () => p.page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      if (!reg || !reg.active) return false;
      const cache = await caches.open('callejon');
      return (await cache.keys()).length >= 9;
    }), 60000);
    // The first visit's own late requests (the browser's icon fetch among them) must end before the
    // server goes, or they fail mid-flight on the way out rather than on the offline reload.
    await p.page.waitForNetworkIdle({ idleTime: 500, timeout: 30000 });
    own.close();
    own.closeAllConnections();
    await sleep(200);
    await p.reload();
    await p.frames(10);
    const scene = await p.probe('scene');
    const reached = await fetch(`${p.base}/index.html`).then(() => true, () => false);  // the server is gone
    if (scene.scene !== 'Menu' || reached) throw new Error(`offline reload: scene ${scene.scene}, network ${reached ? 'still there' : 'off'}`);
    return 'the menu came back from the offline cache with the network off';
  },

  // A small, plain window: the software rasteriser keeps up, so the bot sees frames near 60 Hz.
  async 'the bot reaches the exit of Nivel04'(p) {
    const t0 = Date.now();
    await p.open('?scene=Nivel04&autoplay&seed=7&quality=0', { width: 640, height: 360 });
    // The lowest level draws the street at half size and stretches it onto the canvas.
    const colours = await p.screenshotColours();
    if (colours < 20) throw new Error(`the quality 0 street is nearly blank (${colours} colours)`);
    const verdict = await p.until('the bot\'s verdict', () => p.page.evaluate(() => window.callejonLog.find((l) => /autoplay: /.test(l))), 300000);
    const summary = await p.page.evaluate(() => window.callejonLog.find((l) => /summary: /.test(l)) || '');
    if (!/goal reached/.test(verdict)) throw new Error(verdict);
    return `${colours} colours at quality 0; ${verdict.replace(/^callejon: /, '')}; ${summary.replace(/^callejon: summary: /, '')}; ${((Date.now() - t0) / 1000).toFixed(0)} s real`;
  },

  async 'a phone held upright keeps every touch control on screen'(p) {
    await p.open('?scene=Nivel01');
    await p.frames(10);
    await p.page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: false, deviceScaleFactor: 2 });
    await p.frames(10);
    const canvas = await p.page.evaluate(() => [Module.canvas.width, Module.canvas.height, innerWidth, innerHeight]);
    if (canvas[0] >= canvas[1]) throw new Error(`the canvas stayed landscape: ${canvas[0]}x${canvas[1]}`);
    if (process.env.SHOTS) await p.screenshotColours();
    const { controls } = await p.probe('touch');
    if (controls.length < 4) throw new Error(`only ${controls.length} touch controls shown`);
    for (const c of controls) {
      if (c.x - c.w / 2 < 0 || c.x + c.w / 2 > 1 || c.y - c.h / 2 < 0 || c.y + c.h / 2 > 1)
        throw new Error(`${c.name} is off screen: ${JSON.stringify(c)}`);
    }
    return `${controls.length} controls inside a ${canvas[0]}x${canvas[1]} canvas`;
  },
};

async function runChecks(browser, base) {
  let passed = 0;
  let failed = 0;
  const only = process.env.ONLY;  // a part of one check's name, to run that one alone
  for (const [name, check] of Object.entries(checks)) {
    if (only && !name.includes(only)) continue;
    const errors = [];
    const p = new Player(browser, base, errors);
    const t0 = Date.now();
    try {
      const said = await check(p);
      if (errors.length) throw new Error(errors.join('; '));
      console.log(`ok   ${name}: ${said} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
      ++passed;
    } catch (e) {
      ++failed;
      console.log(`FAIL ${name}: ${e.message}`);
      if (p.page) {
        const log = await p.page.evaluate(() => (window.callejonLog || []).slice(-15)).catch(() => []);
        for (const l of log) console.log(`     | ${l}`);
      }
    }
    await p.close();
  }
  return { passed, failed };
}

// Transfer size, time to first frame, and frames per second at 1280x720 in each quality asked.
async function runBench(browser, base) {
  let gz = 0;
  for (const f of ['callejon.js', 'callejon.wasm', 'callejon.data']) {
    const raw = fs.readFileSync(path.join(site, f));
    const z = zlib.gzipSync(raw, { level: 9 }).length;
    gz += z;
    console.log(`size ${f}: ${(raw.length / 1e6).toFixed(2)} MB, ${(z / 1e6).toFixed(2)} MB gzipped`);
  }
  console.log(`size total gzipped: ${(gz / 1e6).toFixed(2)} MB`);
  const firsts = [];
  for (let i = 0; i < 3; ++i) {
    const p = new Player(browser, base, []);
    await p.open();
    firsts.push(await p.page.evaluate(() => window.callejonFirstFrame));
    await p.close();
  }
  console.log(`first frame after navigation: ${firsts.map((t) => (t / 1000).toFixed(2)).join(', ')} s`);
  for (const q of (process.env.QUALITIES || '0,3,5').split(',')) {
    const p = new Player(browser, base, []);
    await p.open(`?scene=Nivel01&quality=${q}`);
    await p.frames(30);
    // The page's own share of a frame: the game's logic steps and its GL calls, timed around each
    // pass of the main loop; the rest of a frame is the browser drawing what those calls asked for.
    await p.page.evaluate(() => {
      const spans = (window.callejonLoopMs = []);
      let start = 0;
      Module.preMainLoop = () => { start = performance.now(); };
      Module.postMainLoop = () => { spans.push(performance.now() - start); };
    });
    const a = await p.probe('scene');
    const t0 = Date.now();
    await sleep(10000);
    const b = await p.probe('scene');
    const spans = (await p.page.evaluate(() => window.callejonLoopMs)).sort((x, y) => x - y);
    const median = spans.length ? spans[Math.floor(spans.length / 2)] : NaN;
    console.log(`fps Nivel01 1280x720 quality ${q}: ${((b.frames - a.frames) / ((Date.now() - t0) / 1000)).toFixed(1)}` +
                ` (the page's main loop ${median.toFixed(1)} ms a frame, median)`);
    await p.close();
  }
}

for (const f of ['index.html', 'callejon.js', 'callejon.wasm', 'callejon.data']) {
  if (!fs.existsSync(path.join(site, f))) {
    console.log(`browser test: no ${f} in ${site}: build it with scripts/web`);
    process.exit(1);
  }
}
const server = await serve();
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await launch();
let tally = null;
try {
  if (bench) await runBench(browser, base);
  else tally = await runChecks(browser, base);
} finally {
  await browser.close();
  server.close();
}
// The plain closing line that CI reads, like the other test runners'.
if (tally) console.log(`browser: ${tally.passed} passed, ${tally.failed} failed`);
process.exit(tally && (tally.failed > 0 || tally.passed === 0) ? 1 : 0);
