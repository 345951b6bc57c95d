// The game's page in Debian's Chromium, served as any static host would
// serve it: the set-up tapped through to the workroom on a phone's touch
// screen and on a desktop, with shots of each screen; no page error; sound
// in the audio buffers once the first tap has started it, and the audio at
// rest with the sound off; the loop at rest on the workroom, woken by a
// tap; the loading bar over every byte of the page's files; the settings,
// and a campaign saved with the workroom's back control, still there after
// a reload; a reload after every screen of a week continuing at the right
// week with the same figures, settings and tutorial flag; a second tab of
// the game saying the data folder is in use and writing nothing; the live
// region saying the control the keyboard's ring is on.
//
//   node tests/web/browser_test.mjs build/web SHOTS_DIR
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { Game, launch, openGame, serve, viewports } from "./page.mjs";

const root = path.resolve(process.argv[2] || "build/web");
const shots = path.resolve(process.argv[3] || "web-shots");
fs.mkdirSync(shots, { recursive: true });

// The splash runs its course, then the title.
async function toTitle(game) {
  await game.screen("home", 30000);
}

// New game, party, focus and manager, the week's opening: the workroom of week 1.
async function setUp(game, name) {
  await game.tap("play");
  await game.screen("selectgame");
  await game.shot(path.join(shots, `${name}-selectgame.png`));
  await game.tap("new-game");
  await game.screen("selectparty");
  await game.tap("party-1");
  await game.waitFor("the party panel", (p) => p.controls.some((c) => c.name === "next"));
  await game.shot(path.join(shots, `${name}-selectparty.png`));
  await game.tap("next");
  await game.screen("selectfocus");
  await game.tap("focus-1");
  await game.shot(path.join(shots, `${name}-selectfocus.png`));
  await game.tap("next");
  await game.screen("selectmanager");
  await game.tap("manager-1");
  await game.shot(path.join(shots, `${name}-selectmanager.png`));
  await game.tap("next");
  await game.screen("peralihan");
  await game.shot(path.join(shots, `${name}-peralihan.png`));
  await game.tapAnywhere();
  await game.screen("workroom");
  await game.shot(path.join(shots, `${name}-workroom.png`));
}

// The first tap starts the page's sound; the title's music then fills the buffers.
async function firstTapSounds(game) {
  const before = await game.audio();
  assert.equal(before.sounding, 0, "sound before any tap");
  await game.tap("settings");
  await game.waitFor("the settings cluster", (p) => p.controls.some((c) => c.name === "language"));
  const until = Date.now() + 20000;
  let heard = before;
  while (Date.now() < until && heard.sounding < 40) {
    await new Promise((resolve) => setTimeout(resolve, 100));
    heard = await game.audio();
  }
  assert.ok(heard.sounding >= 40, `only ${heard.sounding} of ${heard.buffers} buffers carried sound`);
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// At rest on the workroom the loop asks for no animation frame; a tap
// wakes it and what it opens is drawn. With the sound off and nothing
// playing, the audio context rests too.
async function restsAndWakes(game) {
  await game.tap("skip");  // the tutorial
  await game.waitFor("the desk", (p) => p.controls.some((c) => c.name === "news"));
  await game.waitFor("the loop at rest", (p) => p.resting, 10000);
  const before = await game.framesAsked();
  await pause(1000);
  assert.ok((await game.framesAsked()) - before <= 1, "animation frames asked for at rest");
  await game.tap("news");
  await game.waitFor("the news panel", (p) => p.controls.some((c) => c.name === "news-panel"), 3000);
  await pause(300);  // its opening, frame by frame
  assert.ok((await game.framesAsked()) - before >= 5, "the tap woke the loop");
  await game.tap("news-panel");
  await game.waitFor("the news panel closed", (p) => !p.controls.some((c) => c.name === "news-panel"));
}

async function waitForAudio(game, state) {
  const until = Date.now() + 5000;
  while (Date.now() < until && (await game.audioState()) !== state) await pause(50);
  assert.equal(await game.audioState(), state, "the audio context");
}

// The loading bar counted every byte of every file the page loads.
async function loadingCountedEveryFile(game) {
  const counted = await game.page.evaluate(() => window.loadingBytes);
  for (const [name, file] of [["js", "tenweeks.js"], ["wasm", "tenweeks.wasm"], ["data", "tenweeks.data"]]) {
    const size = fs.statSync(path.join(root, file)).size;
    assert.equal(counted.total[name], size, `the size the loading bar counted for ${file}`);
    assert.equal(counted.loaded[name], size, `the bytes the loading bar saw of ${file}`);
  }
}

// The canvas says nothing to a screen reader: the page's live region says
// the control the keyboard's ring moves to.
async function speaks(game) {
  const live = await game.page.$eval("#speech", (e) => e.getAttribute("aria-live"));
  assert.equal(live, "polite", "the live region");
  const said = () => game.page.$eval("#speech", (e) => e.textContent);
  const before = await said();
  await game.page.keyboard.press("Tab");
  await game.page.waitForFunction((was) => document.getElementById("speech").textContent !== was,
    { timeout: 10000 }, before);
  assert.ok(["LANGUAGE", "BAHASA"].includes(await said()), `the first control said: ${await said()}`);
  await game.page.keyboard.press("Tab");
  await game.page.waitForFunction(() => ["SOUND", "SUARA"].includes(
    document.getElementById("speech").textContent), { timeout: 10000 });
}

async function desktop(browser, url) {
  const game = await openGame(browser, url, viewports.desktop);
  await loadingCountedEveryFile(game);
  await toTitle(game);
  await game.shot(path.join(shots, "desktop-home.png"));
  await firstTapSounds(game);
  await speaks(game);
  // The language turns to Indonesian; a reload keeps it.
  const english = await game.probe();
  await game.tap("language");
  await game.waitFor("Indonesian", (p) => p.language !== english.language);
  await game.shot(path.join(shots, "desktop-settings.png"));
  // Sound off: once the music has faded, the audio context rests; on again, it runs.
  await game.tap("sound");
  await waitForAudio(game, "suspended");
  await game.tap("sound");
  await waitForAudio(game, "running");
  await game.page.evaluate(() => Module.storage.settled());
  await game.reload();
  const reloaded = await game.screen("home", 30000);
  assert.equal(reloaded.language, 1 - english.language, "the language after a reload");
  await setUp(game, "desktop");
  await restsAndWakes(game);
  assert.deepEqual(game.errors, [], "page errors on the desktop");
  await game.page.browserContext().close();
}

async function phone(browser, url) {
  const game = await openGame(browser, url, viewports.phone);
  await toTitle(game);
  await game.shot(path.join(shots, "phone-home.png"));
  await firstTapSounds(game);
  await game.tap("settings");  // the cluster closes again
  await setUp(game, "phone");
  // Week 1 handed to the manager, the report, and week 2's workroom left by back.
  await game.tap("skip");
  await game.tap("agenda");
  await game.tap("managers-choice");
  await game.shot(path.join(shots, "phone-agenda.png"));
  await game.tap("close");
  await game.tap("next");
  await game.screen("result");
  await game.shot(path.join(shots, "phone-result.png"));
  while ((await game.probe()).screen === "result") {
    await game.tapAnywhere();
    await new Promise((resolve) => setTimeout(resolve, 300));
  }
  const opening = await game.screen("peralihan");
  assert.equal(opening.week, 2, "the week after the first");
  await game.tapAnywhere();
  await game.screen("workroom");
  await game.tap("back");
  await game.waitFor("the workroom left", (p) => p.screen !== "workroom");
  await game.page.evaluate(() => Module.storage.settled());
  // After a reload, continue opens the saved week.
  await game.reload();
  await toTitle(game);
  await game.tap("play");
  await game.screen("selectgame");
  await game.tap("continue");
  const continued = await game.screen("peralihan");
  assert.equal(continued.week, 2, "the week continue opens");
  await game.shot(path.join(shots, "phone-continued.png"));
  assert.deepEqual(game.errors, [], "page errors on the phone");
  await game.page.browserContext().close();
}

// What a reload must give back: the settings, and the voters of each party
// in every week column.
function kept(probe) {
  return { language: probe.language, sound: probe.sound, tutorial: probe.tutorial };
}

// Reloads at once (the page's writes are left to finish as a closing tab
// leaves them), continues, and checks the week opened and its figures.
async function reloadAndContinue(game, settings, week, votes, after) {
  await game.reload();
  const title = await game.screen("home", 30000);
  assert.deepEqual(kept(title), settings, `the settings after a reload ${after}`);
  await game.tap("play");
  await game.screen("selectgame");
  await game.tap("continue");
  const opened = await game.screen("peralihan");
  assert.equal(opened.week, week, `the week continued after a reload ${after}`);
  for (let p = 0; p < 3; ++p)
    assert.equal(opened.votes[p][week - 1], votes[p][week - 1], `party ${p + 1}'s voters ${after}`);
  return opened;
}

async function reloads(browser, url) {
  const game = await openGame(browser, url, viewports.desktop);
  await toTitle(game);
  await game.tap("settings");
  await game.tap("language");
  await game.waitFor("Indonesian", (p) => p.language === 0);
  await setUp(game, "reload");
  await game.tap("skip"); // the tutorial is done
  const settings = kept(await game.waitFor("the tutorial done", (p) => p.tutorial === 0));
  const plan = async () => {
    await game.tap("agenda");
    await game.tap("managers-choice");
  };
  const report = async () => {
    await game.tap("close");
    await game.tap("next");
    return game.screen("result");
  };

  // Week 1 resolved: its report shows, the set of week 2 is written.
  await plan();
  const resolved = await report();
  let opening = await reloadAndContinue(game, settings, 2, resolved.votes, "on week 1's report");
  // Each screen of week 2 in turn.
  opening = await reloadAndContinue(game, settings, 2, opening.votes, "on week 2's opening");
  await game.tapAnywhere();
  await game.screen("workroom");
  opening = await reloadAndContinue(game, settings, 2, opening.votes, "in week 2's workroom");
  await game.tapAnywhere();
  await game.screen("workroom");
  await plan();
  opening = await reloadAndContinue(game, settings, 2, opening.votes, "in week 2's planner");
  await game.tapAnywhere();
  await game.screen("workroom");
  await plan();
  const second = await report();
  await reloadAndContinue(game, settings, 3, second.votes, "on week 2's report");

  // A second tab of the game: the folder is in use; it plays, writes nothing.
  const page = await game.page.browserContext().newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.setViewport(viewports.desktop);
  const other = new Game(page, viewports.desktop, errors);
  await other.load(url);
  const title = await other.screen("home", 30000);
  assert.ok(title.controls.some((c) => c.name === "folder-in-use"), "the second tab's title");
  await other.shot(path.join(shots, "second-tab-home.png"));
  await other.tap("settings");
  await other.tap("language");
  await other.waitFor("English", (p) => p.language === 1);
  await other.tap("play");
  await other.screen("selectgame");
  await other.tap("continue");
  assert.equal((await other.screen("peralihan")).week, 3, "the second tab continues too");
  await page.close();
  assert.deepEqual(errors, [], "page errors in the second tab");
  // The first tab's settings and campaign are as it left them.
  await reloadAndContinue(game, settings, 3, second.votes, "after a second tab");
  assert.deepEqual(game.errors, [], "page errors across the reloads");
  await game.page.browserContext().close();
}

// What the page asks of the browser at a phone's first tap.
function watchFullScreen() {
  window.asked = { fullScreen: 0, lock: [] };
  Element.prototype.requestFullscreen = function () {
    window.asked.fullScreen += 1;
    return Promise.resolve();
  };
  if (screen.orientation) {
    screen.orientation.lock = function (to) {
      window.asked.lock.push(to);
      return Promise.resolve();
    };
  }
}

// The prompt to turn the phone as the page shows it: shown or not, its box
// and its words.
async function turnPrompt(game) {
  return game.page.evaluate(() => {
    const turn = document.getElementById("turn");
    const box = turn.getBoundingClientRect();
    const shown = [...turn.children].filter((e) => getComputedStyle(e).display !== "none");
    return {
      shown: getComputedStyle(turn).display !== "none",
      box: [box.left, box.top, box.width, box.height],
      words: shown.map((e) => e.textContent).filter(Boolean),
      canvas: [document.getElementById("canvas").clientWidth,
               document.getElementById("canvas").clientHeight],
      page: [innerWidth, innerHeight],
    };
  });
}

// Upright, a phone shows the game across the page's width and the prompt
// to turn it in both languages until the game says which it speaks, then in
// that one; the first tap asks for the whole screen held sideways; turned,
// the prompt goes and the game fills the screen.
async function uprightPhone(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(watchFullScreen);
  await page.setViewport(viewports.phone);
  // Before the game runs: both languages.
  await page.goto(url, { waitUntil: "domcontentloaded" });
  const early = await page.evaluate(() => {
    const turn = document.getElementById("turn");
    return [...turn.children].map((e) => e.textContent).filter(Boolean);
  });
  assert.deepEqual(early.slice().sort(), ["Putar ponsel Anda ke samping", "Turn your phone sideways"],
                   "the prompt before the game runs");
  await page.close();
  const game = await openGame(browser, url, viewports.phone);
  await game.page.evaluateOnNewDocument(watchFullScreen);
  await game.reload();
  await toTitle(game);
  const upright = await turnPrompt(game);
  assert.ok(upright.shown, "no prompt to turn an upright phone");
  assert.deepEqual(upright.canvas, upright.page, "the game does not fill the upright page");
  const [x, y, w, h] = upright.box;
  assert.ok(x >= 0 && y >= 0 && x + w <= 390 && y + h <= 844, `the prompt at ${upright.box}`);
  const language = (await game.probe()).language;
  assert.deepEqual(upright.words, [language === 0 ? "Putar ponsel Anda ke samping"
                                                  : "Turn your phone sideways"],
                   "the prompt in the game's language");
  await game.shot(path.join(shots, "phone-upright.png"));
  // The prompt lets taps through: the first opens the settings, and asks
  // for the whole screen, sideways.
  await game.tap("settings");
  await game.waitFor("the settings cluster", (p) => p.controls.some((c) => c.name === "language"));
  const asked = await game.page.evaluate(() => window.asked);
  assert.equal(asked.fullScreen, 1, "full screen asked at the first tap");
  assert.deepEqual(asked.lock, ["landscape"], "the sideways lock asked");
  await game.tap("settings");
  const turned = { ...viewports.phone, width: viewports.phone.height, height: viewports.phone.width };
  await game.page.setViewport(turned);
  await game.waitFor("the game laid out sideways", (p) => p.controls.some((c) => c.x > 390));
  const sideways = await turnPrompt(game);
  assert.ok(!sideways.shown, "the prompt on a phone held sideways");
  assert.deepEqual(sideways.canvas, [844, 390], "the game does not fill the sideways page");
  await game.shot(path.join(shots, "phone-sideways.png"));
  assert.deepEqual(game.errors, [], "page errors on the upright phone");
  await context.close();
  await game.page.browserContext().close();
}

const server = await serve(root);
const browser = await launch();
try {
  await desktop(browser, server.url);
  await phone(browser, server.url);
  await reloads(browser, server.url);
  await uprightPhone(browser, server.url);
  console.log(`browser test passed; shots in ${shots}`);
} finally {
  await browser.close();
  server.close();
}
