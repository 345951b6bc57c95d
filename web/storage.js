// The game's files in a page: the folder SDL gives for them (/libsdl/...)
// is kept in the browser's IndexedDB. Before the game starts the files are
// read from there; every change under the folder (a file written and
// closed, a rename, a removal) is written back at the end of the task that
// made it, and again when the page is hidden or closed, so a reload or a
// closed tab loses nothing.
var tenweeksStorage = (function () {
  var root = "/libsdl";
  var syncing = false;
  var again = false;
  var queued = false;
  var waiting = [];

  function inStorage(path) {
    return typeof path === "string" && (path === root || path.indexOf(root + "/") === 0);
  }

  function settle() {
    if (syncing || again || queued) return;
    var done = waiting;
    waiting = [];
    done.forEach(function (resolve) {
      resolve();
    });
  }

  function sync() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn("tenweeks: the saved files could not be kept:", error);
      if (again) {
        again = false;
        sync();
        return;
      }
      settle();
    });
  }

  // Several changes in one task (a save is five files and their renames)
  // make one copy.
  function changed() {
    if (queued) return;
    queued = true;
    Promise.resolve().then(function () {
      queued = false;
      sync();
    });
  }

  function watch(name, pathsOf) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(this, arguments);
      if (pathsOf(arguments).some(inStorage)) changed();
      return result;
    };
  }

  function mount() {
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    addRunDependency("tenweeks-storage");
    FS.syncfs(true, function (error) {
      if (error) console.warn("tenweeks: the saved files could not be read:", error);
      removeRunDependency("tenweeks-storage");
    });
    // A stream written to (opened for writing) counts once it is closed.
    var close = FS.close;
    FS.close = function (stream) {
      var written = stream && (stream.flags & 3) !== 0 && inStorage(stream.path);
      var result = close.apply(this, arguments);
      if (written) changed();
      return result;
    };
    watch("rename", function (a) {
      return [a[0], a[1]];
    });
    ["unlink", "rmdir", "mkdir"].forEach(function (name) {
      watch(name, function (a) {
        return [a[0]];
      });
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(mount);

  return {
    // Copies the files now (the page is being hidden or closed).
    sync: sync,
    // Resolves once every change so far is in IndexedDB.
    settled: function () {
      return new Promise(function (resolve) {
        waiting.push(resolve);
        settle();
      });
    },
  };
})();
Module.storage = tenweeksStorage;
