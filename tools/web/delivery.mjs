// Lays out what the page downloads: every file of the game under a name that carries its content's hash, so that a
// host and the service worker may keep it for good and a new build changes only the names of what it changed; and
// the list of them, in the order in which the page fetches them.
// Usage: node delivery.mjs PAGE ASSETS WORKER GROUPS [FILE=PATH_IN_GAME...], WORKER being the service worker's source.
// GROUPS is "NAME:PATTERN,PATTERN|NAME:..." in the order the first day reaches them; a pattern is the start of an
// asset's path (a font's is "fonts/" and its name), and the first group that holds a file takes it. Files that no group names come after the others.
// The first group is what the splash needs: the game starts once it is there.
import {createHash} from "node:crypto";
import {copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync} from "node:fs";
import {basename, extname, join, relative} from "node:path";

const [page, assets, workerSource, groupList, ...extra] = process.argv.slice(2);
const folder = "files";
const hashOf = (bytes) => createHash("sha256").update(bytes).digest("hex").slice(0, 16);

// Under a name that keeps the file's own, for whoever reads a list of downloads.
function hashed(file) {
  const bytes = readFileSync(file), type = extname(file);
  return {name: `${folder}/${basename(file, type)}.${hashOf(bytes)}${type}`, bytes};
}

function walk(root) {
  return readdirSync(root, {withFileTypes: true}).flatMap((entry) => {
    const path = join(root, entry.name);
    return entry.isDirectory() ? walk(path) : [relative(assets, path)];
  });
}

// The desktop's smaller pages and the bake's own notes stay at home, and so do the packed texels of a page that the
// bake also kept as its colour and coverage.
const all = walk(assets), coloured = new Set(all.filter((file) => file.endsWith(".colour.avif")));
const inColour = (file) => file.endsWith(".full.zst") && coloured.has(file.replace(/\.full\.zst$/, ".colour.avif"));
const shipped = all.filter((file) => !file.endsWith(".half.zst") && file !== "written.txt" && !inColour(file)).sort();
const groups = groupList.split("|").map((group) => {
  const [name, patterns] = group.split(":");
  return {name, patterns: patterns.split(",")};
});
const groupOf = (path) => {
  const found = groups.findIndex((group) => group.patterns.some((pattern) => path.startsWith(pattern)));
  return found < 0 ? groups.length : found;
};

const files = [
  ...shipped.map((file) => ({source: join(assets, file), path: `/assets/${file}`, key: file})),
  ...extra.map((pair) => {
    const [source, path] = pair.split("=");
    return {source, path, key: `fonts/${basename(path)}`};
  }),
];
rmSync(join(page, folder), {recursive: true, force: true});
mkdirSync(join(page, folder));
const list = files.map((file) => {
  const {name, bytes} = hashed(file.source);
  writeFileSync(join(page, name), bytes);
  return {path: file.path, url: name, size: bytes.length, group: groupOf(file.key)};
});
// Stable within a group, so that the order of the patterns is the order of the downloads.
const rank = (file) => {
  const patterns = groups[file.group]?.patterns ?? [];
  const at = patterns.findIndex((pattern) => file.key.startsWith(pattern));
  return file.group * 1000 + (at < 0 ? 999 : at);
};
list.forEach((file, i) => (file.key = files[i].key));
list.sort((a, b) => rank(a) - rank(b));

// The game's code and the page's own script, which a new build may change, under their hashes too.
const code = {};
for (const name of ["korvanest.js", "korvanest.wasm", "page.js"]) {
  const {name: url, bytes} = hashed(join(page, name));
  copyFileSync(join(page, name), join(page, url));
  code[name] = {url, size: bytes.length};
}

const delivery = {
  script: code["korvanest.js"].url, scriptSize: code["korvanest.js"].size, wasm: code["korvanest.wasm"].url,
  wasmSize: code["korvanest.wasm"].size,
  groups: [...groups.map((group) => group.name), "rest"],
  files: list.map(({path, url, size, group}) => [path, url, size, group]),
};
const listText = `"use strict";\nconst korvaDelivery = ${JSON.stringify(delivery)};\n`;
const listName = `${folder}/delivery.${hashOf(listText)}.js`;
writeFileSync(join(page, listName), listText);

// The page names this build's files alone, so that it never mixes them with another's.
const html = readFileSync(join(page, "index.html"), "utf8").replace('<script src="page.js"></script>', `<script src="${listName}"></script>\n<script src="${code["page.js"].url}"></script>`);
writeFileSync(join(page, "index.html"), html);

// The service worker keeps the page's few own files by the build, and every hashed one for as long as a build names it.
// The large icon is for a home screen's install, which needs the network anyway: it does not come with the first visit.
const own = ["./", ...readdirSync(page).filter((name) => statSync(join(page, name)).isFile())
  .filter((name) => !/^(korvanest\.|page\.js|service_worker\.js|later_fonts\.|icon-512\.)/.test(name)).sort()];
const version = hashOf(own.filter((name) => name !== "./").map((name) => readFileSync(join(page, name))).join(""));
const kept = [listName, ...Object.values(code).map((file) => file.url), ...list.map((file) => file.url)];
// What the page loads before the worker controls it, which a later visit needs of this build whatever the network.
const starting = [listName, code["page.js"].url];
const worker = readFileSync(workerSource, "utf8").replace("@VERSION@", version).replace("@FILES@", JSON.stringify(own))
  .replace("@KEPT@", JSON.stringify(kept)).replace("@STARTING@", JSON.stringify(starting));
writeFileSync(join(page, "service_worker.js"), worker);
