// WebAudioLibrary: the page-side half of the browser's sound, linked with --js-library
// beside WebLibrary.js: compressed clips decoded by the browser, and the limiter on the
// output of OpenAL's audio context.
//
// Every major browser's decodeAudioData reads MP3, so the build ships no decoder of its
// own. The callback form is used: older Safari has no promise form.
//
// Quoted keys keep their names through the minifier (see WebLibrary.js).

mergeInto(LibraryManager.library, {
  $sinkshotAudio: {
    next: 1,
    decodes: {},
    decoded: 0,
    failed: 0,
    limiters: 0,
    // The audio context of OpenAL's current context, or null (no Web Audio).
    context: function() {
      if (typeof AL === 'undefined' || !AL.currentCtx) return null;
      return AL.currentCtx.audioCtx || null;
    },
  },
  $sinkshotAudio__deps: ['$AL'],
  // For the browser tests: how many clips the page decoded, how many it could not, and
  // how many outputs have the limiter.
  $sinkshotAudio__postset: "Module['sinkshotAudioDecodes'] = function() { return {'decoded': sinkshotAudio.decoded, " +
    "'failed': sinkshotAudio.failed, 'limiters': sinkshotAudio.limiters}; };",

  // Starts decoding `length` bytes at `bytes`; returns the decode's ticket.
  sinkshot_web_audio_decode__deps: ['$sinkshotAudio'],
  sinkshot_web_audio_decode: function(bytes, length) {
    var ticket = sinkshotAudio.next++;
    var entry = sinkshotAudio.decodes[ticket] = {state: 0, buffer: null};
    var audio = sinkshotAudio.context();
    var fail = function(error) {
      if (entry.state !== 0) return;
      console.warn('sound: a clip does not decode:', error);
      entry.state = 2;
      sinkshotAudio.failed++;
    };
    if (!audio) {
      fail('no audio context');
      return ticket;
    }
    try {
      var data = HEAPU8.slice(bytes, bytes + length).buffer;
      var done = function(buffer) {
        if (entry.state !== 0) return;
        entry.buffer = buffer;
        entry.state = 1;
        sinkshotAudio.decoded++;
      };
      var promise = audio.decodeAudioData(data, done, fail);
      if (promise && promise.catch) promise.catch(fail);
    } catch (e) {
      fail(e);
    }
    return ticket;
  },

  // 0 while pending; 1 done: [rate, frames] into `rateAndFrames`, a malloc'd float array
  // of the mono mixdown into `*samples` (the caller frees it); 2 failed. The ticket is
  // forgotten once done or failed.
  sinkshot_web_audio_take__deps: ['$sinkshotAudio', 'malloc'],
  sinkshot_web_audio_take: function(ticket, rateAndFrames, samples) {
    var entry = sinkshotAudio.decodes[ticket];
    if (!entry) return 2;
    if (entry.state === 0) return 0;
    delete sinkshotAudio.decodes[ticket];
    if (entry.state !== 1) return 2;
    var buffer = entry.buffer;
    var frames = buffer.length;
    var out = _malloc(Math.max(4, frames * 4));
    if (!out) return 2;
    var mono = HEAPF32.subarray(out >> 2, (out >> 2) + frames);
    mono.set(buffer.getChannelData(0));
    for (var c = 1; c < buffer.numberOfChannels; c++) {
      var channel = buffer.getChannelData(c);
      for (var i = 0; i < frames; i++) mono[i] += channel[i];
    }
    if (buffer.numberOfChannels > 1) {
      for (var j = 0; j < frames; j++) mono[j] /= buffer.numberOfChannels;
    }
    HEAP32[rateAndFrames >> 2] = buffer.sampleRate;
    HEAP32[(rateAndFrames >> 2) + 1] = frames;
    HEAP32[samples >> 2] = out;
    return 1;
  },

  // One limiter between the mix of every OpenAL source and the speakers, so that clips
  // sounding together never clip: a hard-kneed compressor at -3 dBFS with a high ratio.
  // Two balls landing in one frame play their clips twice at the same instant, 6 dB over
  // one; a recorded battle's worst moment came to +5 dBFS before the limiter and -1.5
  // after it (tools/sound-mix.sh): the compressor's attack lets a little through, which the
  // 3 dB under full scale take. Web Audio adds a make-up gain to every compressor,
  // (1 / g)^0.6 of its gain g at full scale; the gain node after it takes that back, so
  // that a sound under the threshold leaves as loud as it came in, as on the desktop.
  sinkshot_web_audio_limit__deps: ['$AL', '$sinkshotAudio'],
  sinkshot_web_audio_limit: function() {
    if (typeof AL === 'undefined') return;
    var threshold = -3, ratio = 20;
    for (var id in AL.contexts) {
      var context = AL.contexts[id];
      if (!context || !context.audioCtx || !context.gain || context.sinkshotLimiter) continue;
      var audio = context.audioCtx;
      if (typeof audio.createDynamicsCompressor !== 'function') continue;
      var limiter = audio.createDynamicsCompressor();
      limiter.threshold.value = threshold;
      limiter.knee.value = 0;
      limiter.ratio.value = ratio;
      limiter.attack.value = 0.001;
      limiter.release.value = 0.1;
      var fullScaleDb = threshold - threshold / ratio;
      var makeUp = audio.createGain();
      makeUp.gain.value = Math.pow(10, 0.6 * fullScaleDb / 20);
      context.gain.disconnect();
      context.gain.connect(limiter);
      limiter.connect(makeUp);
      makeUp.connect(audio.destination);
      context.sinkshotLimiter = limiter;
      sinkshotAudio.limiters++;
    }
  },
});
