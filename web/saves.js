// The game's saves in the browser: its data folder (XDG_DATA_HOME, where the desktop keeps
// its save.db too) is an Emscripten file system persisted in IndexedDB. It is read before
// the game starts; after each commit of the store the game calls Module.nitroPersist,
// which writes the folder back (one write at a time, the latest changes following). When
// the page is hidden or closed, the store commits at once and the folder is written.
//
// One tab saves: as the desktop locks its save file, the first tab takes the browser's lock
// on the save (the Web Locks API; where the page has none, a heartbeat in localStorage)
// and holds it until it closes. A tab that finds it taken reads the save and plays on it
// without writing back, so it cannot replace the other tab's progress with its own copy.
//
// A write that fails (the storage full, say) is tried again every few seconds, so saving
// resumes by itself once there is room; the player is told once that progress is not kept.
// Module.nitroTell (the page's) shows those notices.
var nitroSaves = {
  lockName: 'nitrorider-save',
  retryMs: 4000,
  readOnly: false, // another tab holds the save
  refused: false,  // the browser gave no storage
  told: {}
};

/// Shows `text` in the page once per kind of notice (and in the console always).
function nitroTellOnce(kind, text) {
  console.warn('nitrorider: ' + text);
  if (nitroSaves.told[kind]) return;
  nitroSaves.told[kind] = true;
  if (typeof Module.nitroTell === 'function') Module.nitroTell(text);
}

/// Calls `then(held)`: true once this tab holds the save's lock, false when another has it.
function nitroTakeSaveLock(then) {
  if (typeof navigator !== 'undefined' && navigator.locks && navigator.locks.request) {
    navigator.locks.request(nitroSaves.lockName, { ifAvailable: true }, function (lock) {
      then(lock !== null);
      // Held until the tab closes: the promise never settles.
      return lock ? new Promise(function () {}) : undefined;
    }).catch(function () { then(true); });
    return;
  }
  then(nitroHeartbeatLock());
}

/// The lock where the Web Locks API is missing (a page served over plain http to a phone):
/// the holder writes its id and the time to localStorage every second; a claim younger than
/// the stale age belongs to a live tab. Without localStorage at all the tab saves.
function nitroHeartbeatLock() {
  var key = nitroSaves.lockName, staleMs = 3500, id = Math.random().toString(36).slice(2);
  try {
    var claim = JSON.parse(localStorage.getItem(key) || 'null');
    if (claim && claim.id !== id && Date.now() - claim.at < staleMs) return false;
    var beat = function () { localStorage.setItem(key, JSON.stringify({ id: id, at: Date.now() })); };
    beat();
    setInterval(beat, 1000);
    window.addEventListener('pagehide', function () {
      var now = JSON.parse(localStorage.getItem(key) || 'null');
      if (now && now.id === id) localStorage.removeItem(key);
    });
  } catch (e) { /* no localStorage: nothing to coordinate with */ }
  return true;
}

// Emscripten's IndexedDB layer reports a write only through its transaction's error event,
// which a transaction aborted at commit (a full quota) never fires: its callback would never
// come, and no later write would start. Writes to the browser go through this version, which
// settles on completion, error and abort alike; reading the save keeps Emscripten's.
function nitroWriteToBrowser(src, dst, callback) {
  var changed = Object.keys(src.entries).filter(function (path) {
    var there = dst.entries[path];
    return !there || src.entries[path].timestamp.getTime() !== there.timestamp.getTime();
  }).sort();
  var gone = Object.keys(dst.entries).filter(function (path) { return !src.entries[path]; }).sort().reverse();
  if (changed.length === 0 && gone.length === 0) return callback(null);
  var settled = false;
  function settle(err) { if (!settled) { settled = true; callback(err); } }
  var transaction;
  try {
    transaction = dst.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
  } catch (e) {
    return settle(e);
  }
  var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
  transaction.oncomplete = function () { settle(null); };
  transaction.onabort = function () { settle(transaction.error || new Error('the write was aborted')); };
  function giveUp(err) {
    try { transaction.abort(); } catch (e) { /* already over */ }
    settle(err);
  }
  try {
    changed.forEach(function (path) {
      IDBFS.loadLocalEntry(path, function (err, entry) {
        if (err) return giveUp(err);
        store.put(entry, path);
      });
    });
    gone.forEach(function (path) { store.delete(path); });
  } catch (e) {
    giveUp(e);
  }
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var readSave = IDBFS.reconcile;
  IDBFS.reconcile = function (src, dst, callback) {
    return dst.type === 'remote' ? nitroWriteToBrowser(src, dst, callback) : readSave(src, dst, callback);
  };
  // A refused open may report no error object at all; it still means no storage.
  var openDb = IDBFS.getDB;
  IDBFS.getDB = function (name, callback) {
    openDb(name, function (err, db) { callback(err || (db ? null : new Error('IndexedDB refused')), db); });
  };

  ENV.XDG_DATA_HOME = '/saves';
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('nitro-saves');
  nitroTakeSaveLock(function (held) {
    if (!held) {
      nitroSaves.readOnly = true;
      nitroTellOnce('elsewhere', 'The game is open in another tab: this one plays without saving.');
    }
    FS.syncfs(true, function (err) {
      if (err) {
        nitroSaves.refused = true;
        nitroTellOnce('refused', 'This browser does not let the game store anything: progress will not be kept.');
        console.warn('nitrorider: the browser storage could not be read (' + err + ')');
      }
      removeRunDependency('nitro-saves');
    });
  });
});

Module.nitroPersist = (function () {
  var writing = false, again = false, retry = 0;
  function write() {
    writing = true;
    FS.syncfs(false, function (err) {
      writing = false;
      if (err) {
        console.warn('nitrorider: saving to the browser storage failed (' + err + '); trying again');
        nitroTellOnce('full', 'Your progress is not being kept: the browser\'s storage is full or unavailable.');
        if (!retry) retry = setTimeout(function () { retry = 0; persist(); }, nitroSaves.retryMs);
      } else if (nitroSaves.told.full) {
        console.warn('nitrorider: saving to the browser storage works again');
      }
      if (again) { again = false; write(); }
    });
  }
  function persist() {
    if (nitroSaves.readOnly || nitroSaves.refused) return;
    if (writing) again = true; else write();
  }
  return persist;
})();

(function () {
  function commitNow() { if (Module._nitroFlushSaves && Module.calledRun) Module._nitroFlushSaves(); }
  window.addEventListener('pagehide', commitNow);
  document.addEventListener('visibilitychange', function () { if (document.hidden) commitNow(); });
})();
