// Decodes the pictures that the browser reads itself (the pages' colour and grey coverage, as AVIF) for the game.
// Workers decode them off the main thread, and a picture wanted before its worker is done waits for it, rather than be
// decoded a second time here in one long frame. Only where there is no worker, or it failed, is a picture decoded here,
// from an image loaded as its file was first seen. A grey picture is given as its first channel alone.
var korvaPictures = (() => {
  // RGBA as a canvas reads it, or its red channel alone.
  function channelsOf(rgba, channels) {
    if (channels === 4) return rgba;
    const grey = new Uint8Array(rgba.length / 4);
    for (let i = 0; i < grey.length; ++i) grey[i] = rgba[4 * i];
    return grey;
  }
  const workerSource = `const channelsOf = ${channelsOf.toString()};
  onmessage = async ({data: {job, bytes, width, height, channels}}) => {
    try {
      const options = {colorSpaceConversion: 'none', premultiplyAlpha: 'none'};
      const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/avif'}), options);
      const context = new OffscreenCanvas(width, height).getContext('2d', {willReadFrequently: true});
      context.drawImage(bitmap, 0, 0);
      bitmap.close();
      const pixels = channelsOf(context.getImageData(0, 0, width, height).data, channels);
      postMessage({job, pixels}, [pixels.buffer]);
    } catch (error) {
      postMessage({job, failure: String(error)});
    }
  };`;
  const images = new Map();  // By path: an image loaded from the file, ready to be drawn at once.
  const jobs = new Map();
  // How the pictures were decoded, for the benchmark: by the worker, here at once, or not at all (an image not yet
  // loaded when it was wanted at once).
  const counts = {inWorker: 0, here: 0, missed: 0, hereMs: 0};
  let nextJob = 0;

  function image(path) {
    if (!images.has(path)) {
      const picture = new Image();
      picture.src = URL.createObjectURL(new Blob([FS.readFile(path)], {type: 'image/avif'}));
      images.set(path, picture);
    }
    return images.get(path);
  }

  // A few workers, so that the pictures that a screen waits for come side by side; each takes the next job when it
  // has the fewest under way.
  const canUseWorker = typeof OffscreenCanvas !== 'undefined' && typeof Worker !== 'undefined';
  const workerCount = Math.max(1, Math.min(3, (navigator.hardwareConcurrency || 2) - 1));
  const workers = [];
  function startWorkers() {
    if (workers.length || !canUseWorker) return workers.length > 0;
    for (let i = 0; i < workerCount; ++i) {
      const worker = new Worker(URL.createObjectURL(new Blob([workerSource], {type: 'text/javascript'})));
      worker.busy = new Set();
      worker.onmessage = ({data}) => {
        worker.busy.delete(data.job);
        const job = jobs.get(data.job);
        if (!job) return;
        Object.assign(job, data, {isDone: true});
        if (job.failure) image(job.path);  // To be decoded here instead.
      };
      // A worker that can't run answers nothing more: what it had is decoded here.
      worker.onerror = () => {
        for (const number of worker.busy) {
          const job = jobs.get(number);
          if (!job || job.isDone) continue;
          Object.assign(job, {isDone: true, failure: 'its worker stopped'});
          image(job.path);
        }
        worker.busy.clear();
      };
      workers.push(worker);
    }
    return true;
  }

  // Draws the image on a canvas of the main thread: the browser decodes it now, if it has not yet.
  function decodeHere(path, width, height, channels) {
    const picture = image(path), start = performance.now();
    if (!picture.complete || picture.naturalWidth !== width || picture.naturalHeight !== height) {
      ++counts.missed;
      return null;
    }
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d', {willReadFrequently: true});
    context.drawImage(picture, 0, 0);
    const pixels = channelsOf(context.getImageData(0, 0, width, height).data, channels);
    ++counts.here;
    counts.hereMs += performance.now() - start;
    return pixels;
  }

  return {
    counts,
    // Where there is no worker: every picture at `path`, a file or a folder, so that each is ready to be decoded at once
    // when it is first wanted.
    prepare(path) {
      if (canUseWorker) return;
      const walk = (path) => {
        for (const name of FS.readdir(path)) {
          if (name === '.' || name === '..') continue;
          const child = `${path}/${name}`;
          if (FS.isDir(FS.stat(child).mode)) walk(child);
          else if (name.endsWith('.avif')) image(child);
        }
      };
      if (!FS.analyzePath(path).exists) return;
      if (FS.isDir(FS.stat(path).mode)) walk(path);
      else if (path.endsWith('.avif')) image(path);
    },
    start(path, width, height, channels) {
      const number = nextJob++;
      const job = {path, width, height, channels, isDone: false};
      jobs.set(number, job);
      if (startWorkers()) {
        const bytes = FS.readFile(path);
        const worker = workers.reduce((least, each) => (each.busy.size < least.busy.size ? each : least));
        worker.busy.add(number);
        worker.postMessage({job: number, bytes, width, height, channels}, [bytes.buffer]);
      } else {
        image(path);
        job.isDone = true;  // Decoded at once when taken.
      }
      return number;
    },
    isDone(number) {
      return jobs.get(number).isDone;
    },
    // The worker has answered with the pixels, or the image to decode here is loaded (or has failed to load).
    canTakeNow(number) {
      const job = jobs.get(number), picture = images.get(job.path);
      return Boolean(job.pixels || (picture && picture.complete));
    },
    take(number, pointer, bytes) {
      const job = jobs.get(number);
      jobs.delete(number);
      if (!bytes) return false;
      if (job.pixels) ++counts.inWorker;
      const pixels = job.pixels || decodeHere(job.path, job.width, job.height, job.channels);
      if (job.failure) console.warn(`${job.path}: ${job.failure}`);
      if (!pixels || pixels.length !== bytes) return false;
      HEAPU8.set(pixels, pointer);
      return true;
    },
  };
})();
