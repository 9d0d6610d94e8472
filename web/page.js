// The page around the game: the command line from the address, the loading bar, the data
// folder kept in the browser's storage (IndexedDB), full screen, and the end of the game.
'use strict';

// "?level=3&seed=7&headless" -> ["--level", "3", "--seed", "7", "--headless"]; the asset tree
// and the data folder are the page's own unless the address names others.
function commandLine(search) {
  const args = [];
  const named = new Set();
  for (const [name, value] of new URLSearchParams(search)) {
    named.add(name);
    args.push('--' + name);
    if (value !== '') args.push(value);
  }
  if (!named.has('assets')) args.push('--assets', '/assets');
  // A replay plays in a data folder of its own, never over the player's saves.
  if (!named.has('data-dir') && !named.has('replay')) args.push('--data-dir', '/data');
  return args;
}

// The page's words in the language the browser asks for, as the game chooses its own when no
// choice is kept: the first language asked for that the game ships, else the one for others,
// and the game's own Chinese when the browser names none. The translations come from the game's
// catalogs (page-texts.js, made by hero --page-texts).
function pageLanguage() {
  const shipped = [kPageOwnLanguage, ...Object.keys(kPageTexts)];
  const asked = (navigator.languages || [navigator.language || '']).map(code => code.split('-')[0].toLowerCase());
  return asked.find(code => shipped.includes(code)) || (asked.some(code => code) ? kPageLanguageForOthers : kPageOwnLanguage);
}
const pageTexts = kPageTexts[pageLanguage()] || {};
const tr = text => pageTexts[text] || text;
// "%s" in turn.
const filled = (format, ...values) => tr(format).replace(/%s/g, () => values.shift());

function showTexts() {
  const title = tr('三国英雄传');
  document.title = title;
  document.getElementById('loading-title').textContent = title;
  document.getElementById('loading-text').textContent = tr('正在载入…');
  document.getElementById('ended').textContent = tr('游戏已结束，刷新页面重新开始');
  const fullscreen = document.getElementById('fullscreen');
  fullscreen.title = tr('全屏');
  fullscreen.setAttribute('aria-label', tr('全屏'));
  if (pageLanguage() !== kPageOwnLanguage) document.documentElement.lang = pageLanguage();
}
showTexts();

const megabytes = bytes => (bytes / 1048576).toFixed(1);

function showProgress(text) {
  // The data loader says "Downloading data... (loaded/total)".
  const match = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
  const bar = document.getElementById('bar-fill');
  const label = document.getElementById('loading-text');
  if (match) {
    const loaded = Number(match[1]), total = Number(match[2]);
    bar.style.width = (total > 0 ? 100 * loaded / total : 0) + '%';
    label.textContent = filled('正在载入 %s / %s MB', megabytes(loaded), megabytes(total));
  } else if (text) {
    label.textContent = tr('正在载入…');
  }
}

// Copies of the data folder go to IndexedDB after every save; one at a time, the latest last.
const keeper = { busy: false, again: false };
function keepData() {
  if (keeper.busy) {
    keeper.again = true;
    return;
  }
  keeper.busy = true;
  FS.syncfs(false, error => {
    if (error) console.error('the data folder could not be kept in the browser:', error);
    keeper.busy = false;
    window.heroDataKept = (window.heroDataKept || 0) + 1;
    if (keeper.again) {
      keeper.again = false;
      keepData();
    }
  });
}

function gameEnded(status) {
  if (window.heroEnded !== undefined) return;
  window.heroEndedAt = performance.now();
  window.heroEnded = status;
  document.getElementById('ended').hidden = false;
}

window.heroOutput = [];
var Module = {
  canvas: document.getElementById('canvas'),
  arguments: commandLine(location.search),
  print: text => { window.heroOutput.push(text); console.log(text); },
  printErr: text => { window.heroOutput.push(text); console.warn(text); },
  setStatus: showProgress,
  keepData,
  gameEnded,
  preRun: [() => {
    // The saved profile, back from IndexedDB before the game starts.
    FS.mkdir('/data');
    FS.mount(FS.filesystems.IDBFS, {}, '/data');
    addRunDependency('saved-data');
    FS.syncfs(true, error => {
      if (error) console.error('the saved data could not be read from the browser:', error);
      removeRunDependency('saved-data');
    });
    // Files a tester puts in place before the start (scripts, recordings).
    for (const put of window.heroBeforeStart || []) put(FS);
  }],
  onRuntimeInitialized: () => {
    document.getElementById('loading').hidden = true;
    window.heroStarted = performance.now();
    const status = Module.callMain(Module.arguments);
    // A run without a window ends inside callMain; a window's run goes on in the browser's
    // frames and tells its end itself.
    if (!Module.framesInBrowser) gameEnded(status);
  },
};

// Browsers hold sound back until a gesture lets it play. SDL resumes its audio at a touch's
// start, which on a phone is not such a gesture yet: the end of the tap is.
function startSound() {
  const audio = Module.SDL2 && Module.SDL2.audioContext;
  if (audio && audio.state === 'suspended') audio.resume();
}
for (const gesture of ['touchend', 'pointerup', 'mousedown', 'keydown']) {
  addEventListener(gesture, startSound, { capture: true, passive: true });
}

// Nothing is lost when the tab goes away: a last copy of the data folder.
addEventListener('pagehide', () => { if (typeof FS !== 'undefined' && window.heroStarted) keepData(); });

document.getElementById('canvas').addEventListener('contextmenu', event => event.preventDefault());
const fullscreenButton = document.getElementById('fullscreen');
fullscreenButton.addEventListener('click', () => {
  const stage = document.getElementById('stage');
  const request = stage.requestFullscreen || stage.webkitRequestFullscreen;
  if (request) request.call(stage).catch(() => {});
  document.getElementById('canvas').focus();
});
document.addEventListener('fullscreenchange', () => { fullscreenButton.hidden = !!document.fullscreenElement; });
