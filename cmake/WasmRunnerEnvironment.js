// The wasm runner's getenv reads the Node process's environment (Emscripten's own
// starts from a fixed set of names), so SINKSHOT_ASSETS, HOME and XDG_DATA_HOME mean
// what they mean natively.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  // A program that calls no getenv has no ENV.
  if (typeof ENV === "undefined") return;
  for (var name in process.env) ENV[name] = process.env[name];
});
