// What the browser test and the page's measurements share: a static server
// of the built page on 127.0.0.1, Debian's Chromium driven by
// puppeteer-core, and the game seen and tapped through its own probe
// (tenweeks_probe: the screen, the settings and where each control is).
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".svg": "image/svg+xml",
};

// Serves `root` as any static host would: no special headers.
export async function serve(root) {
  const server = http.createServer((request, response) => {
    let file = path.join(root, decodeURIComponent(new URL(request.url, "http://host").pathname));
    if (!file.startsWith(root)) file = root;
    if (file.endsWith("/")) file += "index.html";
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
      response.end(data);
    });
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

export async function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    // No display and no graphics driver here: WebGL on the CPU; nothing is heard.
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--mute-audio"],
  });
}

export const viewports = {
  phone: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  desktop: { width: 960, height: 640, deviceScaleFactor: 1 },
};

// New game, the first party, focus and manager, and the week's opening
// tapped away: the workroom of week 1, as fast as the game goes.
export async function toWorkroom(game) {
  for (const [tap, screen] of [["play", "selectgame"], ["new-game", "selectparty"], ["party-1", null],
                               ["next", "selectfocus"], ["focus-1", null], ["next", "selectmanager"],
                               ["manager-1", null], ["next", "peralihan"]]) {
    await game.tap(tap);
    if (screen) await game.screen(screen);
  }
  await game.tapAnywhere();
  await game.screen("workroom");
}

// Counts the audio buffers the page hands to the speakers, and those that
// carry sound, by watching SDL's ScriptProcessorNode. A browser driven by a
// test lets sound start unasked; here every audio context starts suspended,
// as a phone's browser has it until the first tap.
function watchAudio() {
  window.audioSeen = { buffers: 0, sounding: 0 };
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  window.AudioContext = class extends Context {
    constructor(...args) {
      super(...args);
      this.suspend();
    }
  };
  const create = Context.prototype.createScriptProcessor;
  const native = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, "onaudioprocess");
  Context.prototype.createScriptProcessor = function (...args) {
    const node = create.apply(this, args);
    Object.defineProperty(node, "onaudioprocess", {
      get: () => native.get.call(node),
      // SDL's handler fills the buffer, then it is weighed.
      set: (fill) => native.set.call(node, fill && function (event) {
        fill.call(this, event);
        const samples = event.outputBuffer.getChannelData(0);
        let peak = 0;
        for (let i = 0; i < samples.length; ++i) peak = Math.max(peak, Math.abs(samples[i]));
        window.audioSeen.buffers += 1;
        if (peak > 0.001) window.audioSeen.sounding += 1;
      }),
    });
    return node;
  };
}

// Counts the animation frames the page asks the browser for.
function watchFrames() {
  window.framesAsked = 0;
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => {
    window.framesAsked += 1;
    return ask(callback);
  };
}

// A tab of the game in a context of its own (its own IndexedDB), at a viewport.
export async function openGame(browser, url, viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  await page.evaluateOnNewDocument(watchAudio);
  await page.evaluateOnNewDocument(watchFrames);
  await page.setViewport(viewport);
  const game = new Game(page, viewport, errors);
  await game.load(url);
  return game;
}

export class Game {
  constructor(page, viewport, errors) {
    this.page = page;
    this.touch = Boolean(viewport.hasTouch);
    this.errors = errors;
  }

  async load(url) {
    await this.page.goto(url, { waitUntil: "load" });
    await this.page.waitForFunction(() => performance.getEntriesByName("first-frame").length > 0,
                                    { timeout: 30000 });
  }

  async reload() {
    await this.page.reload({ waitUntil: "load" });
    await this.page.waitForFunction(() => performance.getEntriesByName("first-frame").length > 0,
                                    { timeout: 30000 });
  }

  async probe() {
    return this.page.evaluate(() =>
      window.Module && Module._tenweeks_probe ? JSON.parse(Module.UTF8ToString(Module._tenweeks_probe())) : {});
  }

  // Waits until the probe satisfies `test`; fails with what it last saw.
  async waitFor(what, test, timeout = 20000) {
    const until = Date.now() + timeout;
    let seen = {};
    while (Date.now() < until) {
      seen = await this.probe();
      if (test(seen)) return seen;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const shown = (seen.controls || []).map((c) => c.name).join(" ");
    throw new Error(`waited for ${what}; on ${seen.screen} with ${shown || "no controls"}`);
  }

  async screen(name, timeout) {
    return this.waitFor(`screen ${name}`, (p) => p.screen === name, timeout);
  }

  async tapAt(x, y) {
    if (this.touch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }

  // Taps a control by its script name once it is shown.
  async tap(name) {
    const seen = await this.waitFor(`@${name}`, (p) => (p.controls || []).some((c) => c.name === name));
    const control = seen.controls.filter((c) => c.name === name).pop();
    await this.tapAt(control.x, control.y);
  }

  // Taps the middle of the page (the week opening and the report take a tap anywhere).
  async tapAnywhere() {
    const size = await this.page.evaluate(() => [innerWidth, innerHeight]);
    await this.tapAt(size[0] / 2, size[1] / 2);
  }

  async audio() {
    return this.page.evaluate(() => window.audioSeen);
  }

  // The animation frames asked for so far, and the audio context's state.
  async framesAsked() {
    return this.page.evaluate(() => window.framesAsked);
  }
  async audioState() {
    return this.page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ?
                                      Module.SDL2.audioContext.state : "none"));
  }

  async shot(file) {
    await this.page.screenshot({ path: file });
  }
}
