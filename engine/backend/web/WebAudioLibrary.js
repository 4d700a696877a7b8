// WebAudioLibrary: the page-side half of the browser's sound, linked with --js-library
// beside WebLibrary.js (the calls are declared in WebSoundPage.h). The page keeps one
// audio context; clips are the buffers the browser decoded, kept under integer handles;
// a one-shot is a buffer source through its own gain into the mix, and the mix reaches
// the speakers through one limiter. Which voice a one-shot takes is decided on the C++
// side (WebSoundDevice).
//
// Every major browser's decodeAudioData reads MP3, so the build ships no decoder of its
// own. The callback form is used: older Safari has no promise form.
//
// Every browser with WebGL 2 has the unprefixed AudioContext, so there is no fallback to
// older names. Quoted keys keep their names through the minifier (see WebLibrary.js).

mergeInto(LibraryManager.library, {
  $sinkshotAudio: {
    audio: null, // the page's AudioContext, once opened
    mix: null, // where every voice goes
    next: 1,
    clips: {}, // handle -> {state: 0 decoding, 1 ready, 2 failed; buffer}
    voices: [], // voice -> the buffer source it plays last
    decoded: 0,
    failed: 0,
    limiters: 0,
    plays: 0,
    hidden: false, // suspended because the page is hidden

    // The mix's input on `audio`: what enters leaves for the speakers through the limiter
    // (`limit` false: straight, which tools/sound-mix-web.js measures against).
    //
    // The clips are mono and sound in the middle of the stereo field at -3 dB in each
    // channel, as a mono source at the listener does through an equal-power panner (the
    // desktop's OpenAL mix is measured against that: tools/sound-mix.sh).
    //
    // The limiter keeps clips sounding together from clipping: a hard-kneed compressor at
    // -3 dBFS with a high ratio. Two balls landing in one frame play their clips twice at
    // the same instant, 6 dB over one; a recorded battle's worst moment came to +5 dBFS
    // before the limiter and -1.5 after it (tools/sound-mix.sh): the compressor's attack
    // lets a little through, which the 3 dB under full scale take. Web Audio adds a
    // make-up gain to every compressor, (1 / g)^0.6 of its gain g at full scale; the gain
    // node after it takes that back, so that a sound under the threshold leaves as loud
    // as it came in, as on the desktop.
    output: function(audio, limit) {
      var mix = audio.createGain();
      mix.gain.value = Math.SQRT1_2;
      var last = mix;
      if (limit && typeof audio.createDynamicsCompressor === 'function') {
        var threshold = -3, ratio = 20;
        var limiter = audio.createDynamicsCompressor();
        limiter.threshold.value = threshold;
        limiter.knee.value = 0;
        limiter.ratio.value = ratio;
        limiter.attack.value = 0.001;
        limiter.release.value = 0.1;
        var makeUp = audio.createGain();
        makeUp.gain.value = Math.pow(10, 0.6 * (threshold - threshold / ratio) / 20);
        mix.connect(limiter);
        limiter.connect(makeUp);
        last = makeUp;
        sinkshotAudio.limiters++;
      }
      last.connect(audio.destination);
      return mix;
    },

    // Plays `buffer` once at `gain` into `mix`, at `when` on the context's clock (left
    // out: now, or as soon as the context runs).
    voice: function(audio, buffer, gain, mix, when) {
      var source = audio.createBufferSource();
      source.buffer = buffer;
      var level = audio.createGain();
      level.gain.value = gain;
      source.connect(level);
      level.connect(mix);
      source.start(when);
      return source;
    },

    // Browsers start an audio context suspended until a gesture that may start sound.
    resume: function() {
      var audio = sinkshotAudio.audio;
      if (audio && audio.state === 'suspended' && !document.hidden) audio.resume().catch(function() {});
    },
  },
  // For the browser tests: how many clips the page decoded and how many it could not, how
  // many outputs have the limiter and how many one-shots started; and the context's state
  // ("running" once a gesture started it), as a list: empty without a context.
  $sinkshotAudio__postset: "Module['sinkshotAudioDecodes'] = function() { return {'decoded': sinkshotAudio.decoded, " +
    "'failed': sinkshotAudio.failed, 'limiters': sinkshotAudio.limiters, 'plays': sinkshotAudio.plays}; };" +
    "Module['sinkshotAudioStates'] = function() { return sinkshotAudio.audio ? [sinkshotAudio.audio.state] : []; };",

  // 1 once the page has its audio context and output; 0 without Web Audio.
  sinkshot_web_sound_open__deps: ['$sinkshotAudio'],
  sinkshot_web_sound_open: function() {
    if (sinkshotAudio.audio) return 1;
    try {
      var audio = new AudioContext();
      sinkshotAudio.mix = sinkshotAudio.output(audio, true);
      sinkshotAudio.audio = audio;
    } catch (e) {
      console.warn('sound: no Web Audio on this page; playing silently:', e);
      return 0;
    }
    // The first key, press or touch anywhere may start it; touchend and click, which iOS
    // counts where it does not count touchstart, come through sinkshot_web_resume_audio.
    ['keydown', 'mousedown', 'touchstart'].forEach(function(name) {
      document.addEventListener(name, sinkshotAudio.resume, {'once': true});
    });
    return 1;
  },

  // Starts decoding `length` bytes at `bytes`; returns the clip's handle.
  sinkshot_web_sound_decode__deps: ['$sinkshotAudio'],
  sinkshot_web_sound_decode: function(bytes, length) {
    var handle = sinkshotAudio.next++;
    var clip = sinkshotAudio.clips[handle] = {state: 0, buffer: null};
    var fail = function(error) {
      if (clip.state !== 0) return;
      console.warn('sound: a clip does not decode:', error);
      clip.state = 2;
      sinkshotAudio.failed++;
    };
    try {
      var done = function(buffer) {
        if (clip.state !== 0) return;
        clip.buffer = buffer;
        clip.state = 1;
        sinkshotAudio.decoded++;
      };
      var promise = sinkshotAudio.audio.decodeAudioData(HEAPU8.slice(bytes, bytes + length).buffer, done, fail);
      if (promise && promise.catch) promise.catch(fail);
    } catch (e) {
      fail(e);
    }
    return handle;
  },

  // 0 while the clip decodes; 1 once it can play, its length in seconds into `seconds`
  // (a double); 2 when it cannot, and the handle is forgotten.
  sinkshot_web_sound_clip__deps: ['$sinkshotAudio'],
  sinkshot_web_sound_clip: function(handle, seconds) {
    var clip = sinkshotAudio.clips[handle];
    if (!clip || clip.state === 2) {
      delete sinkshotAudio.clips[handle];
      return 2;
    }
    if (clip.state === 0) return 0;
    HEAPF64[seconds >> 3] = clip.buffer.duration;
    return 1;
  },

  // The context's clock in seconds; it stands still while the context is suspended.
  sinkshot_web_sound_time__deps: ['$sinkshotAudio'],
  sinkshot_web_sound_time: function() {
    return sinkshotAudio.audio.currentTime;
  },

  // Plays clip `handle` once on `voice` at `gain`; `cut`: stops first what the voice still
  // plays (a full pool gives up its oldest sound).
  sinkshot_web_sound_play__deps: ['$sinkshotAudio'],
  sinkshot_web_sound_play: function(voice, handle, gain, cut) {
    var clip = sinkshotAudio.clips[handle];
    var previous = sinkshotAudio.voices[voice];
    if (cut && previous) previous.stop();
    if (!clip || clip.state !== 1) return;
    sinkshotAudio.voices[voice] = sinkshotAudio.voice(sinkshotAudio.audio, clip.buffer, gain, sinkshotAudio.mix);
    sinkshotAudio.plays++;
  },

  // After a gesture (touchend, click, mouseup): starts the context if it waits for one.
  sinkshot_web_resume_audio__deps: ['$sinkshotAudio'],
  sinkshot_web_resume_audio: function() {
    sinkshotAudio.resume();
  },

  // Suspends (1) or resumes (0) the context while the page is hidden: a hidden tab's
  // context keeps the audio hardware awake. A context that never ran (no gesture yet)
  // stays as it is: it starts on the first gesture.
  sinkshot_web_suspend_audio__deps: ['$sinkshotAudio'],
  sinkshot_web_suspend_audio: function(suspend) {
    var audio = sinkshotAudio.audio;
    if (!audio) return;
    if (suspend && audio.state === 'running') {
      sinkshotAudio.hidden = true;
      audio.suspend().catch(function() {});
    } else if (!suspend && sinkshotAudio.hidden) {
      sinkshotAudio.hidden = false;
      audio.resume().catch(function() {});
    }
  },
});
