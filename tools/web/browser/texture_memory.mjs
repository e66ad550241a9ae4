// Counts what the page's textures take of the GPU's memory, from the WebGL calls that make, fill and delete them, so
// that the figure holds whatever the game or the browser decodes its pictures with.

// Into the page before its own scripts. Keeps the bytes of each level of each texture, their sum now, and the most
// that the sum has been.
function countTextureBytes() {
  const record = (window.korvaTextureBytes = {now: 0, most: 0});
  const gl = WebGL2RenderingContext, proto = gl.prototype;
  // Bytes a texel of each internal format that the engine or a browser's decoder may ask for.
  const texelBytes = new Map([
    [gl.RGBA, 4], [gl.RGBA8, 4], [gl.SRGB8_ALPHA8, 4], [gl.RGB, 4], [gl.RGB8, 4], [gl.R8, 1], [gl.ALPHA, 1],
    [gl.LUMINANCE, 1], [gl.LUMINANCE_ALPHA, 2], [gl.RG8, 2], [gl.RGBA16F, 8], [gl.RGBA32F, 16], [gl.R16F, 2],
    [gl.R32F, 4], [gl.DEPTH_COMPONENT16, 2], [gl.DEPTH_COMPONENT24, 4], [gl.DEPTH24_STENCIL8, 4], [gl.RGB565, 2],
    [gl.RGBA4, 2], [gl.RGB5_A1, 2],
  ]);
  const levels = new Map();  // texture -> Map(level -> bytes)
  const bound = new WeakMap();  // context -> {unit, units: [Map(target -> texture)]}
  const bindings = (context) => {
    if (!bound.has(context)) bound.set(context, {unit: 0, units: []});
    return bound.get(context);
  };
  const current = (context, target) => {
    const state = bindings(context);
    // A cube map's faces are kept under the cube map.
    const key = target >= gl.TEXTURE_CUBE_MAP_POSITIVE_X && target <= gl.TEXTURE_CUBE_MAP_NEGATIVE_Z ?
      gl.TEXTURE_CUBE_MAP : target;
    return state.units[state.unit]?.get(key);
  };
  const set = (texture, level, bytes) => {
    if (!texture) return;
    if (!levels.has(texture)) levels.set(texture, new Map());
    const own = levels.get(texture);
    record.now += bytes - (own.get(level) || 0);
    own.set(level, bytes);
    record.most = Math.max(record.most, record.now);
  };
  const wrap = (name, after) => {
    const original = proto[name];
    proto[name] = function (...args) {
      const result = original.apply(this, args);
      after.call(this, args);
      return result;
    };
  };
  wrap("activeTexture", function ([unit]) {
    bindings(this).unit = unit - gl.TEXTURE0;
  });
  wrap("bindTexture", function ([target, texture]) {
    const state = bindings(this);
    (state.units[state.unit] ||= new Map()).set(target, texture);
  });
  wrap("texImage2D", function (args) {
    const [target, level, format] = args;
    let width = args[3], height = args[4];
    if (args.length <= 6) {  // From an image, a canvas or a bitmap.
      const source = args[5];
      width = source.videoWidth || source.naturalWidth || source.width;
      height = source.videoHeight || source.naturalHeight || source.height;
    }
    set(current(this, target), level, width * height * (texelBytes.get(format) || 4));
  });
  wrap("texStorage2D", function ([target, count, format, width, height]) {
    for (let level = 0; level < count; ++level) {
      set(current(this, target), level, Math.max(1, width >> level) * Math.max(1, height >> level) *
        (texelBytes.get(format) || 4));
    }
  });
  wrap("compressedTexImage2D", function (args) {
    const [target, level] = args, data = args[6];
    set(current(this, target), level, typeof data === "number" ? data : data.byteLength);
  });
  wrap("deleteTexture", function ([texture]) {
    for (const bytes of levels.get(texture)?.values() || []) record.now -= bytes;
    levels.delete(texture);
  });
}

// Has the page count its textures' bytes from its first script on.
export async function countTexturesOf(page) {
  await page.evaluateOnNewDocument(countTextureBytes);
}

// The most that the page's textures have taken at once.
export async function textureBytesAtMost(page) {
  return page.evaluate(() => window.korvaTextureBytes.most);
}
