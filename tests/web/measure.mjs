// The page's figures against its targets: the sizes of the .wasm and the
// .data file as a server sends them gzipped, the first frame after
// navigation on a server on 127.0.0.1 at three page sizes, the frame bench
// (tenweeks --bench-frames) in Chromium, and the page's own frames (WebGL, with the
// music rendering in slices) from the first frame through the set-up to the
// workroom at a phone's and at a desktop's viewport, with the WebAssembly
// memory the page holds there.
// A measurement, not a test: it prints, and exits 1 when a target is missed.
//
//   node tests/web/measure.mjs build/web
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { launch, openGame, serve, viewports } from "./page.mjs";

const root = path.resolve(process.argv[2] || "build/web");
const firstFrameViewports = {
  "960 x 640": viewports.desktop,
  "1366 x 768": { width: 1366, height: 768, deviceScaleFactor: 1 },
  "390 x 844 at 3x (a phone)": viewports.phone,
};
const targets = { wasmGzip: 0.9e6, dataGzip: 250e3, firstFrameMs: 300, frameP99Ms: 8, wasmMemoryMB: 96 };
let missed = false;
const check = (ok) => {
  if (!ok) missed = true;
  return ok ? "within target" : "TARGET MISSED";
};

for (const [file, target] of [["tenweeks.wasm", targets.wasmGzip], ["tenweeks.data", targets.dataGzip],
                              ["tenweeks.js", 0]]) {
  const bytes = fs.readFileSync(path.join(root, file));
  const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
  const verdict = target ? `, target ${(target / 1e3).toFixed(0)} kB: ${check(gzip <= target)}` : "";
  console.log(`${file}: ${(bytes.length / 1e3).toFixed(0)} kB, ${(gzip / 1e3).toFixed(0)} kB gzip${verdict}`);
}

const server = await serve(root);
const browser = await launch();
try {
  // The first frame, from the navigation's start, in a browser already
  // running, at a small and a large desktop page and on a phone at 3x: the
  // median of five reloads (the first load also starts the browser's own
  // machinery and is not counted). The load average says how busy the
  // machine was.
  console.log(`load average ${os.loadavg().map((l) => l.toFixed(2)).join(" ")} on ${os.cpus().length} cores`);
  for (const [name, viewport] of Object.entries(firstFrameViewports)) {
    const page = await (await browser.createBrowserContext()).newPage();
    await page.setViewport(viewport);
    const times = [];
    for (let run = 0; run < 6; ++run) {
      await page.goto(`${server.url}?run=${run}`, { waitUntil: "load" });
      await page.waitForFunction(() => performance.getEntriesByName("first-frame").length > 0, { timeout: 30000 });
      const ms = await page.evaluate(() => performance.getEntriesByName("first-frame")[0].startTime);
      if (run > 0) times.push(ms);
    }
    const median = [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
    console.log(`first frame after navigation at ${name}: median ${median.toFixed(0)} ms ` +
                `(${times.map((t) => t.toFixed(0)).join(", ")}), target ${targets.firstFrameMs} ms: ` +
                check(median <= targets.firstFrameMs));
    await page.browserContext().close();
  }

  // The frame bench, as `tenweeks --bench-frames` runs it (960 x 640,
  // SDL's software renderer), in the page.
  {
    const bench = await (await browser.createBrowserContext()).newPage();
    await bench.setViewport(viewports.desktop);
    const lines = [];
    const done = new Promise((resolve) => {
      bench.on("console", (message) => {
        lines.push(message.text());
        if (message.text().startsWith("summary:")) resolve();
      });
    });
    await bench.goto(`${server.url}?bench-frames`);
    await done;
    console.log("frame bench in the page (ms of wall-clock time a frame):");
    for (const line of lines) if (/^(screen|summary|[a-z0-9-]+ +[0-9.]+ )/.test(line)) console.log(`  ${line}`);
    const worst = /worst frame ([0-9.]+) ms/.exec(lines.join("\n"));
    if (!worst || Number(worst[1]) >= targets.frameP99Ms) missed = true;
    await bench.browserContext().close();
  }

  for (const [name, viewport] of Object.entries(viewports)) {
    const game = await openGame(browser, server.url, viewport);
    await game.page.evaluate(() => Module._tenweeks_frame_times());  // from here on
    await game.screen("home", 30000);
    for (const [tap, screen] of [["play", "selectgame"], ["new-game", "selectparty"], ["party-1", null],
                                 ["next", "selectfocus"], ["focus-1", null], ["next", "selectmanager"],
                                 ["manager-1", null], ["next", "peralihan"]]) {
      await game.tap(tap);
      if (screen) await game.screen(screen);
    }
    // The week opening asks for the workroom's music, which renders in the frames' spare time.
    const weekOpened = Date.now();
    await game.tapAnywhere();
    await game.screen("workroom");
    const rendered = await game.waitFor("every sound rendered", (p) => p.soundsToRender === 0, 120000);
    console.log(`every sound rendered ${((Date.now() - weekOpened) / 1000).toFixed(1)} s after the ` +
                `week opening showed (the workroom's music renders from there)`);
    // The WebAssembly memory only grows: this is the most the page has taken.
    const memoryMB = rendered.wasmBytes / 1e6;
    console.log(`WebAssembly memory at the ${name}'s workroom: ${memoryMB.toFixed(0)} MB, target ` +
                `${targets.wasmMemoryMB} MB: ${check(memoryMB <= targets.wasmMemoryMB)}`);
    const f = JSON.parse(await game.page.evaluate(() => Module.UTF8ToString(Module._tenweeks_frame_times())));
    const line = (g) => `${g.frames} frames, median ${g.median} ms, p99 ${g.p99} ms, longest ` +
                        `${g.longest} ms, ${g.over8} over 8 ms`;
    console.log(`the page's own frames at the ${name}'s viewport, from the first frame through the ` +
                `set-up to the workroom with every sound rendered:\n  every frame: ${line(f.all)}\n` +
                `  the frames that rendered sound: ${line(f.rendering)}: ${check(f.rendering.p99 < targets.frameP99Ms)}`);
    await game.page.browserContext().close();
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(missed ? 1 : 0);
