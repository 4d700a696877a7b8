// WebLibrary: the page-side half of the browser backend, linked with --js-library.
// Each function here is called from C++ (engine/backend/web/*.cpp) and does one thing
// the html5.h API does not: lay the canvas out, read the safe area, keep settings in
// localStorage, show the nickname <input>, tell the page when it may offer installation
// and reminders, and publish the test hooks. The sound's half is WebAudioLibrary.js.
//
// Sections:
//   [canvas]    layout of the canvas in the window, safe-area insets
//   [settings]  localStorage under one prefix
//   [text]      the <input> laid over the game's focused text field
//   [assets]    the package of later assets, as the page fetched it
//   [reminders] the schedule's copy for the service worker
//   [prompts]   the moments at which the page may offer installation and reminders
//   [page]      automation options, the test hooks (dump, widget rectangles, stored
//               values), the first-frame mark
//   [steps]     stepped runs: how many frames a harness still wants, and their dumps
//
// Strings handed to C++ are malloc'd UTF-8; the C++ side frees them.
//
// The build minifies this file with the rest of the program's JavaScript, renaming every
// property it sees only here: what the page, its scripts, the service worker or the
// browser name (window globals, option and message fields, dataset keys) is written
// as a quoted key, which keeps its name.

mergeInto(LibraryManager.library, {
  $sinkshotWeb: {
    settingsPrefix: 'sinkshot:',
    settingsWarned: false,
    input: null,
    inputOpen: false,
    // A lone UTF-16 surrogate (storage written by other code) becomes U+FFFD, so one odd
    // entry cannot make the whole JSON text unreadable on the C++ side.
    wellFormed: function(text) {
      text = String(text);
      var out = '';
      for (var i = 0; i < text.length; i++) {
        var c = text.charCodeAt(i);
        if (c >= 0xd800 && c <= 0xdbff) {
          var next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0;
          if (next >= 0xdc00 && next <= 0xdfff) {
            out += text[i] + text[i + 1];
            i++;
            continue;
          }
          out += '\ufffd';
        } else if (c >= 0xdc00 && c <= 0xdfff) {
          out += '\ufffd';
        } else {
          out += text[i];
        }
      }
      return out;
    },
    // The harness's automation option `key` as text, or null (see [page]).
    automation: function(key) {
      try {
        var options = window['sinkshotAutomation'];
        if (options && typeof options === 'object' && Object.prototype.hasOwnProperty.call(options, key))
          return String(options[key]);
      } catch (e) {}
      return null;
    },
    // The automation option "screen" ("1080x1920"): the drawing buffer's exact size in
    // pixels, as a headless run's --screen; null when not given or malformed.
    fixedScreen: function() {
      var text = sinkshotWeb.automation('screen');
      var m = text === null ? null : /^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$/.exec(text);
      if (text !== null && !m) console.warn('automation: the screen ' + text + ' is not WIDTHxHEIGHT; the window decides');
      return m ? {w: Number(m[1]), h: Number(m[2])} : null;
    },
    toHeap: function(text) {
      var size = lengthBytesUTF8(text) + 1;
      var ptr = _malloc(size);
      stringToUTF8(text, ptr, size);
      return ptr;
    },
  },
  $sinkshotWeb__deps: ['malloc'],

  // [canvas] ----------------------------------------------------------------------
  // The canvas covers the whole window, portrait or landscape: in a window wider than
  // 9:16 the world spans it and the screens keep to a centred column, which the
  // renderer and WebCanvas place inside the canvas (Letterbox). A harness's fixed
  // screen (automation "screen") gets the largest box of its shape instead, and its
  // exact pixel size. Writes [left, top, cssWidth, cssHeight,
  // devicePixelRatio, fixedWidth, fixedHeight] to `out` (seven doubles; the fixed size 0
  // when the window decides).
  sinkshot_web_layout_canvas__deps: ['$sinkshotWeb'],
  sinkshot_web_layout_canvas: function(out) {
    var canvas = document.getElementById('canvas');
    var width = Math.max(1, window.innerWidth);
    var height = Math.max(1, window.innerHeight);
    var cssWidth = width, cssHeight = height, left = 0;
    var fixed = sinkshotWeb.fixedScreen();
    if (fixed) {
      if (height * fixed.w < width * fixed.h) {
        cssWidth = Math.max(1, Math.round(height * fixed.w / fixed.h));
        left = Math.floor((width - cssWidth) / 2);
      } else {
        cssHeight = Math.max(1, Math.round(width * fixed.h / fixed.w));
      }
    }
    if (canvas) {
      canvas.style.left = left + 'px';
      canvas.style.width = cssWidth + 'px';
      canvas.style.height = cssHeight + 'px';
    }
    var base = out >> 3;
    HEAPF64[base] = left; // [base + 1], the top, stays 0
    HEAPF64[base + 2] = cssWidth;
    HEAPF64[base + 3] = cssHeight;
    HEAPF64[base + 4] = window.devicePixelRatio || 1;
    HEAPF64[base + 5] = fixed ? fixed.w : 0;
    HEAPF64[base + 6] = fixed ? fixed.h : 0;
  },

  // The unmasked name of the browser's WebGL renderer into `out` ('' where it cannot be
  // read), from a throwaway context: the game's own context is made with attributes that
  // depend on the answer (WebRenderQuality), so it cannot be the one that asks.
  sinkshot_web_renderer_name: function(out, size) {
    var name = '';
    try {
      var gl = document.createElement('canvas').getContext('webgl2');
      var info = gl && gl.getExtension('WEBGL_debug_renderer_info');
      if (info) name = String(gl.getParameter(0x9246 /* UNMASKED_RENDERER_WEBGL */) || '');
      var lose = gl && gl.getExtension('WEBGL_lose_context');
      if (lose) lose['loseContext']();
    } catch (e) {
      // no context, no name: the caps stay
    }
    stringToUTF8(name, out, size);
  },

  // The page shell measures env(safe-area-inset-*) for us; [top, right, bottom, left]
  // in CSS pixels of the window, or zeros when the shell has no probe. A harness gives
  // the device's own as the automation option "insets" ("top,right,bottom,left", CSS
  // pixels), which wins.
  sinkshot_web_safe_area__deps: ['$sinkshotWeb'],
  sinkshot_web_safe_area: function(out) {
    var area = {'top': 0, 'right': 0, 'bottom': 0, 'left': 0};
    var given = sinkshotWeb.automation('insets');
    var parts = given === null ? null : given.split(',').map(Number);
    if (parts && parts.length === 4 && parts.every(function(p) { return isFinite(p) && p >= 0; })) {
      area = {'top': parts[0], 'right': parts[1], 'bottom': parts[2], 'left': parts[3]};
    } else {
      if (given !== null) console.warn('automation: the insets ' + given + ' are not four CSS pixel sizes; the page measures them');
      try {
        if (typeof window['sinkshotSafeArea'] === 'function') area = window['sinkshotSafeArea']() || area;
      } catch (e) {
        console.warn('safe area unreadable:', e);
      }
    }
    var base = out >> 3;
    HEAPF64[base] = Number(area['top']) || 0;
    HEAPF64[base + 1] = Number(area['right']) || 0;
    HEAPF64[base + 2] = Number(area['bottom']) || 0;
    HEAPF64[base + 3] = Number(area['left']) || 0;
  },

  // [settings] --------------------------------------------------------------------
  // Every stored entry under the prefix, as a JSON object {key: taggedValue} with the
  // prefix removed; 0 when storage cannot be read whole (unavailable, or `length`,
  // `key(i)` or `getItem` throwing, even part-way): what was not read may hold the
  // player's progress, so the store then keeps this visit's values from it.
  sinkshot_web_settings_load__deps: ['$sinkshotWeb'],
  sinkshot_web_settings_load: function() {
    var entries = {};
    try {
      var storage = window.localStorage;
      var prefix = sinkshotWeb.settingsPrefix;
      for (var i = 0; i < storage.length; i++) {
        var key = storage.key(i);
        if (key !== null && key.indexOf(prefix) === 0) {
          entries[sinkshotWeb.wellFormed(key.substring(prefix.length))] = sinkshotWeb.wellFormed(storage.getItem(key));
        }
      }
    } catch (e) {
      console.warn('settings: localStorage cannot be read:', e);
      return 0;
    }
    return sinkshotWeb.toHeap(JSON.stringify(entries));
  },

  // Writes one entry (value 0 removes it). False when the browser refused (quota,
  // storage disabled); the caller keeps the value in memory and retries later.
  sinkshot_web_settings_write__deps: ['$sinkshotWeb'],
  sinkshot_web_settings_write: function(key, value) {
    try {
      var name = sinkshotWeb.settingsPrefix + UTF8ToString(key);
      if (value) window.localStorage.setItem(name, UTF8ToString(value));
      else window.localStorage.removeItem(name);
      return 1;
    } catch (e) {
      if (!sinkshotWeb.settingsWarned) console.warn('settings: cannot write to localStorage:', e);
      sinkshotWeb.settingsWarned = true;
      return 0;
    }
  },

  // [documents] -------------------------------------------------------------------
  // Whole documents kept in localStorage under their own key, outside the settings'
  // prefix (the notification schedule). Load gives 0 when nothing is stored.
  sinkshot_web_document_load__deps: ['$sinkshotWeb'],
  sinkshot_web_document_load: function(name) {
    try {
      var text = window.localStorage.getItem(UTF8ToString(name));
      return text === null ? 0 : sinkshotWeb.toHeap(sinkshotWeb.wellFormed(text));
    } catch (e) {
      return 0;
    }
  },
  sinkshot_web_document_save: function(name, text) {
    try {
      window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // [text] ------------------------------------------------------------------------
  // Puts the <input> over a rectangle given in CSS pixels of the window. Each edit
  // calls _sinkshot_web_text_changed; Enter or leaving the field calls
  // _sinkshot_web_text_done once. Focusing it makes a phone show its keyboard.
  sinkshot_web_text_show__deps: ['$sinkshotWeb', 'free'],
  sinkshot_web_text_show: function(left, top, width, height, text, maxLength) {
    var input = sinkshotWeb.input;
    if (!input) {
      input = document.createElement('input');
      input.type = 'text';
      input.id = 'sinkshot-text';
      input.setAttribute('autocomplete', 'off');
      input.setAttribute('autocorrect', 'off');
      input.setAttribute('autocapitalize', 'off');
      input.setAttribute('spellcheck', 'false');
      input.setAttribute('enterkeyhint', 'done');
      // The game draws the field, its text and its caret itself, as on every target;
      // the <input> only takes the keys, so it is laid over the field unseen.
      var s = input.style;
      s.position = 'fixed';
      s.zIndex = '3';
      s.boxSizing = 'border-box';
      s.margin = '0';
      s.padding = '0';
      s.border = '0';
      s.outline = 'none';
      s.background = 'transparent';
      s.color = 'transparent';
      s['webkitTextFillColor'] = 'transparent';
      s['caretColor'] = 'transparent';
      s.textShadow = 'none';
      s['touchAction'] = 'manipulation';
      s['userSelect'] = 'text';
      s['webkitUserSelect'] = 'text';
      input.addEventListener('input', function() {
        if (!sinkshotWeb.inputOpen) return;
        var ptr = sinkshotWeb.toHeap(sinkshotWeb.wellFormed(input.value));
        Module['_sinkshot_web_text_changed'](ptr);
        _free(ptr);
      });
      var finish = function() {
        if (!sinkshotWeb.inputOpen) return;
        sinkshotWeb.inputOpen = false;
        input.style.display = 'none';
        Module['_sinkshot_web_text_done']();
      };
      input.addEventListener('keydown', function(e) {
        if (e.key === 'Enter') {
          e.preventDefault();
          input.blur();
          finish();
        }
      });
      input.addEventListener('blur', finish);
      // The page blocks touchmove for the canvas; the field still needs its own taps.
      input.addEventListener('touchstart', function(e) { e.stopPropagation(); }, {'passive': true});
      document.body.appendChild(input);
      sinkshotWeb.input = input;
    }
    var s = input.style;
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = width + 'px';
    s.height = height + 'px';
    // 16 px at least, or iOS zooms the page into the field.
    s.fontSize = Math.max(16, Math.round(height * 0.5)) + 'px';
    if (maxLength > 0) input.maxLength = maxLength;
    else input.removeAttribute('maxLength');
    if (!sinkshotWeb.inputOpen) {
      input.value = UTF8ToString(text);
      s.display = 'block';
      sinkshotWeb.inputOpen = true;
      input.focus({'preventScroll': true});
      try { input.setSelectionRange(input.value.length, input.value.length); } catch (e) {}
    }
  },

  // Hides the <input> because the game moved the focus away; reports nothing back.
  sinkshot_web_text_hide__deps: ['$sinkshotWeb'],
  sinkshot_web_text_hide: function() {
    var input = sinkshotWeb.input;
    if (!input || !sinkshotWeb.inputOpen) return;
    sinkshotWeb.inputOpen = false;
    input.style.display = 'none';
    input.blur();
  },

  // [assets] ----------------------------------------------------------------------
  // The page fetches the package of the assets that the first screen does not need once
  // that screen is up, and leaves it in Module.sinkshotLaterAssets: {state: 'loading' |
  // 'loaded' | 'failed', bytes}. Its size in bytes once loaded; -1 while it is not (yet),
  // -2 when the page gave up on it.
  sinkshot_web_later_assets_size: function() {
    var later = Module['sinkshotLaterAssets'];
    if (!later || later['state'] === 'loading') return -1;
    if (later['state'] !== 'loaded' || !later['bytes']) return -2;
    return later['bytes'].length;
  },
  // Copies the package to `out` (its size in bytes) and lets the page's copy go.
  sinkshot_web_later_assets_take: function(out) {
    var later = Module['sinkshotLaterAssets'];
    HEAPU8.set(later['bytes'], out);
    later['bytes'] = null;
    later['state'] = 'taken';
  },

  // [reminders] -------------------------------------------------------------------
  // web/reminders.js (loaded by the page before the game) keeps the IndexedDB copy.
  // Any failure there leaves the game playing: one clear line in the console, once.
  $sinkshotReminders: {
    warned: false,
    lastMirror: null, // the write in flight (made on first use: a library object holds no promise)
    warn: function(what, error) {
      if (sinkshotReminders.warned) return;
      sinkshotReminders.warned = true;
      console.warn('reminders: ' + what + (error ? ': ' + error : ''));
    },
    // Closes reminders the browser shows whose ids are not in `keep` (a new visit
    // cancels and replaces the schedule).
    closeShown: function(keep) {
      if (!('serviceWorker' in navigator)) return;
      navigator.serviceWorker.getRegistration().then(function(registration) {
        if (!registration || !registration.getNotifications) return;
        return registration.getNotifications().then(function(list) {
          list.forEach(function(n) {
            if (!n.data || !keep.has(n.data['sinkshotReminder'])) n.close();
          });
        });
      }).catch(function(e) { sinkshotReminders.warn('shown reminders cannot be closed', e); });
    },
  },

  sinkshot_web_reminders_mirror__deps: ['$sinkshotReminders'],
  sinkshot_web_reminders_mirror: function(document) {
    try {
      var R = window['SinkshotReminders'];
      if (typeof R !== 'object' || typeof indexedDB === 'undefined') return;
      var schedule = R['scheduleFromDocument'](UTF8ToString(document));
      if (!schedule) {
        sinkshotReminders.warn('the schedule does not read; the service worker keeps its last copy');
        return;
      }
      var keep = new Set(schedule['reminders'].map(function(r) { return r['id']; }));
      // One write at a time, in the game's order: the last schedule wins.
      sinkshotReminders.lastMirror = (sinkshotReminders.lastMirror || Promise.resolve()).then(function() {
        return R['writeSchedule'](indexedDB, schedule);
      }).catch(function(e) { sinkshotReminders.warn('the schedule is not copied for the service worker', e); });
      sinkshotReminders.closeShown(keep);
    } catch (e) {
      // Whatever the page's storage does, the game goes on.
      sinkshotReminders.warn('the schedule cannot be copied for the service worker', e);
    }
  },

  // [prompts] -------------------------------------------------------------------
  // The player is back on the main menu from a battle: the page (web/index.html) may
  // offer installation or reminders there, in the game's face, whose bytes come with the
  // first moment (the page has no copy of its own).
  sinkshot_web_menu_return: function(won, font, fontSize) {
    var moment = window['sinkshotMenuReturn'];
    if (typeof moment !== 'function') return;
    try {
      moment(!!won, fontSize > 0 ? HEAPU8.slice(font, font + fontSize) : null);
    } catch (e) {
      // Whatever the page does, the game goes on.
      console.warn('prompts: the page failed at a return to the menu:', e);
    }
  },

  // [page] ------------------------------------------------------------------------
  // Automation options come from a page global that only a harness sets (an init
  // script run before the page), never from the address bar.
  sinkshot_web_automation_option__deps: ['$sinkshotWeb'],
  sinkshot_web_automation_option: function(name) {
    var value = sinkshotWeb.automation(UTF8ToString(name));
    return value === null ? 0 : sinkshotWeb.toHeap(value);
  },

  // Whether a CSS media query matches ("(prefers-reduced-motion: reduce)"); 0 when
  // the browser cannot tell. The device facts a run carries are a harness's to give:
  // the automation options "reducedMotion" ("1" or "0") and "pointer" ("touch" or
  // "mouse") answer their queries.
  sinkshot_web_media_matches__deps: ['$sinkshotWeb'],
  sinkshot_web_media_matches: function(query) {
    var text = UTF8ToString(query);
    var given = {
      '(prefers-reduced-motion: reduce)': [sinkshotWeb.automation('reducedMotion'), '1'],
      '(pointer: coarse)': [sinkshotWeb.automation('pointer'), 'touch'],
    }[text];
    if (given && given[0] !== null) return given[0] === given[1] ? 1 : 0;
    try {
      return window.matchMedia(text).matches ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  sinkshot_web_install_hooks__deps: ['$sinkshotWeb', '$sinkshotSteps', 'free'],
  sinkshot_web_install_hooks: function() {
    Module['sinkshotDump'] = function() {
      return UTF8ToString(Module['_sinkshot_web_dump']());
    };
    Module['sinkshotWidgetRect'] = function(name) {
      var ptr = sinkshotWeb.toHeap(String(name));
      var text = UTF8ToString(Module['_sinkshot_web_widget_rect'](ptr));
      _free(ptr);
      return JSON.parse(text);
    };
    // Writes one stored value between frames, as a headless script's `set KEY TYPE VALUE`
    // (type "int", "float" or "text"); false for an unknown type or a number that does
    // not read.
    Module['sinkshotSet'] = function(key, type, value) {
      var k = sinkshotWeb.toHeap(String(key)), t = sinkshotWeb.toHeap(String(type)), v = sinkshotWeb.toHeap(String(value));
      var done = Module['_sinkshot_web_set_value'](k, t, v);
      _free(k);
      _free(t);
      _free(v);
      return !!done;
    };
    // The replay of a run recorded on the harness's request (automation "record"): the
    // whole text so far, a complete replay between any two frames; null in a build that
    // cannot record.
    Module['sinkshotReplay'] = function() {
      var replay = Module['_sinkshot_web_replay'];
      return replay ? UTF8ToString(replay()) : null;
    };
    sinkshotSteps.install();
  },

  // The game cannot make its WebGL2 context: the page says so (it makes none of its own
  // to find out).
  sinkshot_web_no_webgl: function() {
    if (Module['sinkshotNoWebGL']) Module['sinkshotNoWebGL']();
  },

  // [steps] -----------------------------------------------------------------------
  // A stepped run (automation "step") runs the frames its harness wants and then waits:
  // all of them when it names no number, else the automation option "frames" at the
  // start and then what each Module.sinkshotRun(frames, {until, dumps, draw}) asks for.
  // That call runs up to `frames` more (Infinity: no limit), or until the frame after
  // which the phase is `until` (a name, or a list of them), and resolves with {frames,
  // phase, dumps}: the frames it ran, the phase then, and with `dumps` each frame's dump
  // (the headless runner's text). Its last frame is drawn unless `draw` is false
  // (Module.sinkshotDraw() draws it later). The frames run nowhere else, so input given
  // between two runs reaches the same frame every time.
  $sinkshotSteps__deps: ['$sinkshotWeb'],
  $sinkshotSteps: {
    left: 0,
    request: null, // {until, dumps, ran, resolve}
    drawLast: true, // whether the batch that ends now is drawn
    install: function() {
      if (sinkshotWeb.automation('step') === null) return; // the display's frames: nothing to ask for
      var frames = sinkshotWeb.automation('frames');
      sinkshotSteps.left = frames === null ? Infinity : Math.max(0, Math.floor(Number(frames)) || 0);
      Module['sinkshotRun'] = function(frames, options) {
        options = options || {};
        if (sinkshotSteps.request) return Promise.reject(new Error('a stepped run is already going'));
        if (!(frames >= 0)) return Promise.reject(new Error('sinkshotRun takes a number of frames, not ' + frames));
        return new Promise(function(resolve) {
          var until = options['until'] ? [].concat(options['until']) : null;
          sinkshotSteps.request = {until: until, dumps: options['dumps'] ? [] : null, ran: 0, resolve: resolve};
          sinkshotSteps.drawLast = options['draw'] !== false;
          sinkshotSteps.left = frames;
          if (frames === 0) sinkshotSteps.finish();
          else Module['_sinkshot_web_steps_resume']();
        });
      };
      Module['sinkshotDraw'] = function() {
        Module['_sinkshot_web_steps_draw_now']();
      };
    },
    phase: function(dump) {
      return JSON.parse(dump)['phase'];
    },
    finish: function() {
      var request = sinkshotSteps.request;
      sinkshotSteps.request = null;
      sinkshotSteps.left = 0;
      var phase = sinkshotSteps.phase(UTF8ToString(Module['_sinkshot_web_dump']()));
      request.resolve({'frames': request.ran, 'phase': phase, 'dumps': request.dumps});
    },
  },
  sinkshot_web_steps_wanted__deps: ['$sinkshotSteps'],
  sinkshot_web_steps_wanted: function() {
    return sinkshotSteps.left > 0 ? 1 : 0;
  },
  // After each stepped frame; 1 while more are wanted.
  sinkshot_web_step_taken__deps: ['$sinkshotSteps'],
  sinkshot_web_step_taken: function() {
    sinkshotSteps.left--;
    var request = sinkshotSteps.request;
    if (!request) return sinkshotSteps.left > 0 ? 1 : 0;
    request.ran++;
    if (request.dumps || request.until) {
      var dump = UTF8ToString(Module['_sinkshot_web_dump']());
      if (request.dumps) request.dumps.push(dump);
      if (request.until && request.until.indexOf(sinkshotSteps.phase(dump)) >= 0) sinkshotSteps.left = 0;
    }
    if (sinkshotSteps.left > 0) return 1;
    sinkshotSteps.finish();
    return 0;
  },
  // Whether the batch of frames that ends now is to be drawn: not when the request that
  // it finished said so.
  sinkshot_web_steps_draw__deps: ['$sinkshotSteps'],
  sinkshot_web_steps_draw: function() {
    var draw = sinkshotSteps.request !== null || sinkshotSteps.drawLast;
    sinkshotSteps.drawLast = true;
    return draw ? 1 : 0;
  },
  // Whether the later assets are still on their way (or not asked for yet).
  sinkshot_web_later_assets_pending: function() {
    var later = Module['sinkshotLaterAssets'];
    return !later || later['state'] === 'loading' ? 1 : 0;
  },

  // Milliseconds from navigation to the end of the first frame drawn.
  sinkshot_web_mark_first_frame: function() {
    window['sinkshotFirstFrameMs'] = performance.now();
    document.documentElement.dataset['sinkshotFrame'] = '1';
  },
});
