// The script runner under node: node 20 has no `navigator`, which SDL's game controller and
// audio code look at (they then find no gamepads and no audio devices, as on a bare desktop).
if (typeof navigator === 'undefined') globalThis.navigator = {};
