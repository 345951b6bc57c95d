// The game's files in a page: the folder SDL gives for them (/libsdl/...)
// is kept in the browser's IndexedDB.
//
// Before the game starts the files are read from there, and nothing is
// written back until they all are: a copy made from a folder half read
// would delete the rest from IndexedDB. From then on every change under the
// folder (a file written and closed, a rename, a removal) is copied to
// IndexedDB at the end of the task that made it, one copy at a time: a
// change during a copy queues one more copy after it, never a second copy
// beside it. A save (the set written as a week is resolved, a setting) is
// therefore on its way at once and never waits for the page to be hidden.
// When the page is hidden or closed, a copy in flight is left to finish and
// the page's last changes follow it, in the same task.
//
// One tab of the game holds the data folder (a Web Lock); another tab of it
// reads the files, continue included, but copies nothing back, so it never
// writes over the first one's campaign or settings.
var tenweeksStorage = (function () {
  var root = "/libsdl";
  var ready = false; // every file read from IndexedDB
  var held = true; // this tab holds the data folder
  var inFlight = false; // a copy is running
  var dirty = {}; // the paths changed since the last copy began
  var queued = false; // a copy asked for at the end of this task
  var waiting = [];
  var copies = 0; // copies finished, for the tests

  function inStorage(path) {
    return typeof path === "string" && (path === root || path.indexOf(root + "/") === 0);
  }

  function anyDirty() {
    for (var path in dirty) return true;
    return false;
  }

  function settle() {
    if (inFlight || queued || anyDirty()) return;
    var done = waiting;
    waiting = [];
    done.forEach(function (resolve) {
      resolve();
    });
  }

  function finished(error) {
    if (error) console.warn("tenweeks: the saved files could not be kept:", error);
    ++copies;
    inFlight = false;
    pump();
  }

  // Copies the changed paths in one IndexedDB transaction, opened here and
  // now with every request in it: once this function returns, the copy is
  // the database's to finish, whatever happens to the page. (FS.syncfs
  // would first read IndexedDB and only then write, a step a closing page
  // never gets to.)
  function copy(paths) {
    var db = IDBFS.dbs[root];
    if (!db) {
      FS.syncfs(false, finished);
      return;
    }
    var transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
    } catch (error) {
      finished(error);
      return;
    }
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    transaction.oncomplete = function () {
      finished(null);
    };
    transaction.onabort = function () {
      finished(transaction.error || "the copy was aborted");
    };
    // Folders before what they hold.
    paths.sort().forEach(function (path) {
      IDBFS.loadLocalEntry(path, function (error, entry) {
        if (error) store.delete(path);
        else store.put(entry, path);
      });
    });
    // Every request is in: commit now rather than when the page has seen them
    // answered, so a page closed or reloaded straight after still keeps the copy.
    if (typeof transaction.commit === "function") transaction.commit();
  }

  // Starts the next copy unless one is running; settles when nothing is left.
  function pump() {
    if (inFlight) return;
    var paths = Object.keys(dirty);
    if (!paths.length) {
      settle();
      return;
    }
    dirty = {};
    inFlight = true;
    copy(paths);
  }

  // Several changes in one task (a save is six files and their renames)
  // make one copy.
  function changed(paths) {
    if (!ready || !held) return;
    paths.filter(inStorage).forEach(function (path) {
      dirty[path] = true;
    });
    if (queued) return;
    queued = true;
    Promise.resolve().then(function () {
      queued = false;
      pump();
    });
  }

  function watch(name, pathsOf) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(this, arguments);
      var paths = pathsOf(arguments);
      if (paths.some(inStorage)) changed(paths);
      return result;
    };
  }

  // Only once the folder is read: what reading writes is no change.
  function watchChanges() {
    // A stream written to (opened for writing) counts once it is closed.
    var close = FS.close;
    FS.close = function (stream) {
      var written = stream && (stream.flags & 3) !== 0 && inStorage(stream.path);
      var path = stream && stream.path;
      var result = close.apply(this, arguments);
      if (written) changed([path]);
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

  // Holds the data folder for as long as the tab lives, if no other tab of
  // the game holds it. Without Web Locks (an old browser) every tab holds it.
  function holdFolder() {
    if (!navigator.locks || !navigator.locks.request) return;
    addRunDependency("tenweeks-folder");
    navigator.locks
      .request("tenweeks-data-folder", { ifAvailable: true }, function (lock) {
        held = lock !== null;
        removeRunDependency("tenweeks-folder");
        if (held) return new Promise(function () {});
      })
      .catch(function (error) {
        console.warn("tenweeks: the data folder's lock is not to be had:", error);
        removeRunDependency("tenweeks-folder");
      });
  }

  // The database the page opened while the files downloaded, if it is
  // open by now and is the one IDBFS would open; else IDBFS opens it.
  function takeEarlyDatabase() {
    var db = Module.savedFiles;
    Module.savedFiles = false;
    if (db && db.version === IDBFS.DB_VERSION && db.objectStoreNames.contains(IDBFS.DB_STORE_NAME)) {
      IDBFS.dbs[root] = db;
    } else if (db) {
      db.close();
    }
  }

  function mount() {
    holdFolder();
    takeEarlyDatabase();
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    addRunDependency("tenweeks-storage");
    FS.syncfs(true, function (error) {
      if (error) console.warn("tenweeks: the saved files could not be read:", error);
      watchChanges();
      ready = true;
      removeRunDependency("tenweeks-storage");
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(mount);

  return {
    // The page is being hidden or closed: its last changes are copied after
    // the copy in flight, if any.
    sync: function () {
      if (ready && held) pump();
    },
    // Resolves once every change so far is in IndexedDB.
    settled: function () {
      return new Promise(function (resolve) {
        waiting.push(resolve);
        settle();
      });
    },
    // Whether this tab holds the data folder.
    held: function () {
      return held;
    },
    // For the tests: copies finished, and whether one is running or wanted.
    state: function () {
      return { copies: copies, busy: inFlight || queued || anyDirty(), held: held };
    },
  };
})();
Module.storage = tenweeksStorage;
