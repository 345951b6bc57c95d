// What the page costs at rest on the workroom, beyond an empty page: the
// CPU time of every process of the browser (its own, the page's renderer,
// the GPU and the audio service) over a stretch of seconds, read from
// /proc, with one tab open at a time: an empty page, then the workroom at
// rest with the sound on (the music playing) and with it off.
// A measurement, not a test: it prints, and exits 1 when the page costs
// more than its target beyond the empty page.
//
//   node tests/web/rest_cpu.mjs build/web [seconds]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { launch, openGame, serve, toWorkroom, viewports } from "./page.mjs";

const root = path.resolve(process.argv[2] || "build/web");
const seconds = Number(process.argv[3] || 20);
const targetPercent = 2;  // of one core, beyond the empty page
const ticksPerSecond = 100;  // Linux's USER_HZ

// The pids of a process and all its descendants.
function tree(pid) {
  const children = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^[0-9]+$/.test(entry)) continue;
    const stat = processStat(entry);
    if (!stat) continue;
    if (!children.has(stat.ppid)) children.set(stat.ppid, []);
    children.get(stat.ppid).push(Number(entry));
  }
  const all = [];
  const visit = (p) => {
    all.push(p);
    for (const c of children.get(p) || []) visit(c);
  };
  visit(pid);
  return all;
}

// A process's parent and its CPU time so far (user and system, in ticks).
function processStat(pid) {
  let text;
  try {
    text = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
  } catch {
    return null;  // gone meanwhile
  }
  // The command may hold spaces and brackets: the fields follow its last ")".
  const fields = text.slice(text.lastIndexOf(")") + 2).split(" ");
  return { ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) };
}

// CPU time so far of the browser's processes, in ticks, by pid.
function ticks(browserPid) {
  const seen = new Map();
  for (const pid of tree(browserPid)) {
    const s = processStat(pid);
    if (s) seen.set(pid, s.ticks);
  }
  return seen;
}

// What a process is to the browser: its own, a renderer, the GPU, a service.
function kind(pid) {
  let line = "";
  try {
    line = fs.readFileSync(`/proc/${pid}/cmdline`, "utf8");
  } catch {
    return "gone";
  }
  const service = /--utility-sub-type=(?:[a-z]+\.mojom\.)?([A-Za-z]+)/.exec(line);
  const type = /--type=([a-z-]+)/.exec(line);
  return service ? service[1] : type ? type[1] : "browser";
}

// The browser's CPU over the stretch, in % of one core, in all and by the
// kind of process (those that live through it count, new ones from their start).
async function overStretch(browserPid) {
  const before = ticks(browserPid);
  const start = process.hrtime.bigint();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const after = ticks(browserPid);
  const wall = Number(process.hrtime.bigint() - start) / 1e9;
  const percent = (t) => (100 * t) / ticksPerSecond / wall;
  let all = 0;
  const byKind = {};
  for (const [pid, t] of after) {
    const spent = t - (before.get(pid) ?? 0);
    all += spent;
    if (spent > 0) byKind[kind(pid)] = (byKind[kind(pid)] || 0) + spent;
  }
  const parts = Object.entries(byKind).map(([k, t]) => `${k} ${percent(t).toFixed(2)}`).join(", ");
  return { percent: percent(all), parts };
}

const loads = () => os.loadavg().map((l) => l.toFixed(2)).join(" ");
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The workroom of week 1 with the tutorial skipped, once the loop rests and
// every sound is rendered; the sound switched off on the title first if asked.
async function workroomAtRest(browser, url, soundOn) {
  const game = await openGame(browser, url, viewports.desktop);
  await game.screen("home", 30000);
  if (!soundOn) {
    await game.tap("settings");
    await game.waitFor("the settings cluster", (p) => p.controls.some((c) => c.name === "sound"));
    await game.tap("sound");
    await game.waitFor("the sound off", (p) => p.sound === 0);
  }
  await toWorkroom(game);
  await game.tap("skip");  // the tutorial
  await game.waitFor("the desk", (p) => p.controls.some((c) => c.name === "news"));
  await game.waitFor("every sound rendered, the loop at rest",
                     (p) => p.soundsToRender === 0 && p.resting, 120000);
  await pause(2000);  // the tap's own sound and the last frames fade
  const seen = await game.probe();
  const audio = await game.audioState();
  if (soundOn !== seen.sounding || audio !== (soundOn ? "running" : "suspended"))
    throw new Error(`sound ${soundOn ? "on" : "off"}: sounding ${seen.sounding}, audio context ${audio}`);
  return game;
}

const server = await serve(root);
const browser = await launch();
const pid = browser.process().pid;
let missed = false;
try {
  console.log(`load average ${loads()} on ${os.cpus().length} cores`);
  const empty = await (await browser.createBrowserContext()).newPage();
  await empty.goto("about:blank");
  await pause(2000);
  const blank = await overStretch(pid);
  await empty.browserContext().close();
  console.log(`an empty page: ${blank.percent.toFixed(2)}% of a core over ${seconds} s (${blank.parts})`);
  for (const soundOn of [true, false]) {
    const game = await workroomAtRest(browser, server.url, soundOn);
    const rest = await overStretch(pid);
    const beyond = rest.percent - blank.percent;
    const ok = beyond <= targetPercent;
    if (!ok) missed = true;
    console.log(`the workroom at rest, sound ${soundOn ? "on (the music playing)" : "off"}: ` +
                `${rest.percent.toFixed(2)}% of a core (${rest.parts}), ${beyond.toFixed(2)}% beyond ` +
                `the empty page, target ${targetPercent}%: ${ok ? "within target" : "TARGET MISSED"}`);
    if (game.errors.length) throw new Error(`page errors: ${game.errors.join("; ")}`);
    await game.page.browserContext().close();
  }
  console.log(`load average ${loads()} at the end`);
} finally {
  await browser.close();
  server.close();
}
process.exit(missed ? 1 : 0);
