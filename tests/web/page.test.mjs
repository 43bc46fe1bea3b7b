// The browser edition in a real browser: headless Chromium, driven as a
// person would use the page, every control found by the name a screen
// reader gives it. Run by scripts/test after the page is built:
//   node --test tests/web/
// TAVIRN_BINARY names the command line, whose saves the page's must equal.

import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync, copyFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {extname, join} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

import {chromium} from 'playwright-core';

const root = fileURLToPath(new URL('../..', import.meta.url));
const site = join(root, 'build-web', 'site');
const single = join(root, 'build-web', 'tavirn.html');
const binary = process.env.TAVIRN_BINARY ?? join(root, 'build-test', 'src', 'ui', 'tavirn');
const folder = mkdtempSync(join(tmpdir(), 'tavirn-web-test-'));

// Chromium from the PATH, or where CHROMIUM says; never a download.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
      .toString().trim();
}

function sampleImage(name, ...flags) {
  const path = join(folder, name);
  execFileSync('python3', [join(root, 'scripts', 'make-sample-image'), path, ...flags]);
  return path;
}

// What the command line makes of `image` with `args`: a copy, changed.
function commandLineSave(image, args) {
  const copy = join(folder, `cli-${Math.random().toString(36).slice(2)}.gbc`);
  copyFileSync(image, copy);
  execFileSync(binary, [...args, copy], {env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}});
  return readFileSync(copy);
}

// A BPS patch applied to `source`, checking its sizes and checksums' place.
function applyBps(source, patch) {
  assert.equal(patch.subarray(0, 4).toString(), 'BPS1');
  let at = 4;
  const number = () => {
    let value = 0;
    let shift = 1;
    for (;;) {
      const byte = patch[at++];
      value += (byte & 0x7f) * shift;
      if (byte & 0x80) return value;
      shift *= 128;
      value += shift;
    }
  };
  const sourceSize = number();
  const targetSize = number();
  const metadata = number();
  at += metadata;
  assert.equal(sourceSize, source.length);
  const target = Buffer.alloc(targetSize);
  let out = 0;
  while (at < patch.length - 12) {
    const data = number();
    const length = (data >> 2) + 1;
    if ((data & 3) === 0) {
      source.copy(target, out, out, out + length);
    } else {
      assert.equal(data & 3, 1, 'only source and target reads');
      patch.copy(target, out, at, at + length);
      at += length;
    }
    out += length;
  }
  assert.equal(out, targetSize);
  return target;
}

let browser;
let server;
let origin;

// The folder the server serves: the site, or for a while a newer build.
let served = site;

before(async () => {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                 '.wasm': 'application/wasm', '.png': 'image/png',
                 '.webmanifest': 'application/manifest+json'};
  server = createServer((request, response) => {
    const name = request.url === '/' ? 'index.html' : request.url.slice(1).split('?')[0];
    try {
      const body = readFileSync(join(served, name));
      response.writeHead(200, {'Content-Type': types[extname(name)] ?? 'application/octet-stream'});
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(folder, {recursive: true, force: true});
});

// A fresh page of the site, ready; every request it makes is kept.
async function openPage({url = `${origin}/`, writeBack = true, locale = 'en-US'} = {}) {
  const context = await browser.newContext({acceptDownloads: true, locale});
  const page = await context.newPage();
  if (!writeBack) await page.addInitScript(() => { delete globalThis.showOpenFilePicker; });
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]');
  return {page, requests, errors};
}

const species = (page, n) => page.getByLabel(`Pokémon #${n} species (hexadecimal)`);
const level = (page, n) => page.getByLabel(`Pokémon #${n} level`);
const item = (page, n) => page.getByLabel(`Pokémon #${n} held item`);

async function loadImage(page, path) {
  await page.getByLabel('Load', {exact: true}).setInputFiles(path);
  await page.getByRole('status').filter({hasText: '—'}).waitFor();
}

// The dialog's text once it is open, then closed with OK.
async function dismissMessage(page) {
  const dialog = page.getByRole('dialog', {name: 'Tavirn!'});
  await dialog.waitFor();
  const text = await dialog.locator('p').textContent();
  await dialog.getByRole('button', {name: 'OK'}).click();
  return text;
}

async function downloadOf(page, action) {
  const [download] = await Promise.all([page.waitForEvent('download'), action()]);
  return {name: download.suggestedFilename(), bytes: readFileSync(await download.path())};
}

// Whether the picture named `name` is drawn: some pixel of its middle row
// is not transparent.
async function isDrawn(page, name) {
  const picture = page.getByRole('img', {name});
  await picture.waitFor();
  return picture.evaluate((canvas) => {
    const row = canvas.getContext('2d').getImageData(0, 28, 56, 1).data;
    return row.some((value, i) => i % 4 === 3 && value > 0);
  });
}

// Fails when a download starts while `action` and a moment after run.
async function noDownload(page, action) {
  let downloaded = false;
  const listener = () => { downloaded = true; };
  page.on('download', listener);
  await action();
  await page.waitForTimeout(300);
  page.off('download', listener);
  assert.equal(downloaded, false, 'nothing may be downloaded');
}

test('the starters, their names and pictures appear', async () => {
  const {page, errors} = await openPage();
  assert.equal(await page.getByRole('status').textContent(),
               'Choose Load to open a Gold, Silver or Crystal image');
  await loadImage(page, sampleImage('crystal.gbc', '--crystal'));
  assert.equal(await page.getByRole('status').textContent(),
               'crystal.gbc — Pokémon Crystal (English). Rival\'s team found');
  assert.deepEqual([await species(page, 1).inputValue(), await level(page, 1).inputValue()],
                   ['9B', '5']);
  for (const name of ['Cyndaquil', 'Totodile', 'Chikorita']) {
    assert.ok(await isDrawn(page, name), name);
  }
  // A name as typed, and the egg, which has a picture of its own.
  await species(page, 2).fill('pikachu');
  await page.getByRole('img', {name: 'Pikachu'}).waitFor();
  await species(page, 3).fill('FD');
  await page.getByRole('img', {name: 'Egg'}).waitFor();
  assert.match(await page.getByRole('status').textContent(), /unsaved changes/);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a save with both options downloads what the command line writes, and the patch makes it too',
     async () => {
  const image = sampleImage('gold.gbc');
  const expected = commandLineSave(image, ['--set', '1=19:12:92', '--set', '3=0x2B::0',
                                           '--update-lab', '--update-rival']);
  const {page} = await openPage();
  await loadImage(page, image);
  await species(page, 1).fill('Pikachu');
  await level(page, 1).fill('12');
  // The held item by its name, and none.
  assert.equal(await item(page, 1).inputValue(), 'AD');
  await item(page, 1).fill('leftovers');
  await page.locator('.item-name').first().filter({hasText: 'Leftovers'}).waitFor();
  await species(page, 3).fill('oddish');
  await item(page, 3).fill('none');
  await page.getByLabel('Also update the lab\'s picture, cry, name and question').check();
  await page.getByLabel('Also update the rival\'s team').check();

  const patch = await downloadOf(page, () => page.getByRole('button', {name: 'Save as patch…'})
                                                 .click());
  assert.equal(patch.name, 'gold.bps');
  assert.match(await dismissMessage(page), /^Patch saved as "gold\.bps"\. "gold\.gbc" was not/);
  assert.ok(applyBps(readFileSync(image), patch.bytes).equals(expected));

  const saved = await downloadOf(page, () => page.getByRole('button', {name: 'Save!'}).click());
  assert.equal(saved.name, 'gold.gbc');
  assert.ok(saved.bytes.equals(expected), 'the same bytes as the command line');
  assert.match(await dismissMessage(page), /^Saved! \d+ bytes written\./);
  assert.doesNotMatch(await page.getByRole('status').textContent(), /unsaved/);
  await page.context().close();
});

test('a bad value downloads nothing and names the field', async () => {
  const {page} = await openPage();
  await loadImage(page, sampleImage('bad.gbc'));
  await level(page, 2).fill('300');
  await species(page, 3).fill('nidoran');
  await item(page, 3).fill('bicycle');
  await page.locator('.item-name.problem').filter({hasText: 'Bicycle: a key item'}).waitFor();
  await noDownload(page, () => page.getByRole('button', {name: 'Save!'}).click());
  const text = await dismissMessage(page);
  assert.match(text, /^Nothing was saved\. Please correct these fields, then save again:/);
  assert.match(text, /Pokémon #2 level "300": type a whole number from 0 to 255/);
  assert.match(text, /"nidoran" names more than one species: Nidoran♀ \(1D\) and Nidoran♂ \(20\)/);
  assert.match(text, /Pokémon #3 held item "bicycle": Bicycle \(7\) is a key item/);
  await page.waitForFunction(
      () => document.activeElement?.getAttribute('aria-label') === 'Pokémon #2 level');
  await page.context().close();
});

test('a file the page\'s memory cannot hold is refused in words, and nothing is copied',
     async () => {
  const context = await browser.newContext({locale: 'en-US'});
  const page = await context.newPage();
  // The module as the page gets it, but with a memory that cannot grow to
  // hold an image: its allocator gives no room (0) for one.
  await page.addInitScript(() => {
    let create;
    Object.defineProperty(globalThis, 'createTavirn', {
      configurable: true,
      get: () => create && (async (...args) => {
        const module = await create(...args);
        // Kept in place: the module puts its own allocator back on first use.
        const allocate = module._malloc;
        const small = (size) => (size > 1024 * 1024 ? 0 : allocate(size));
        Object.defineProperty(module, '_malloc', {get: () => small, set: () => {}});
        return module;
      }),
      set: (value) => { create = value; },
    });
  });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${origin}/`);
  await page.waitForSelector('body[data-ready=true]');
  await page.getByLabel('Load', {exact: true}).setInputFiles(sampleImage('too-large.gbc'));
  assert.equal(await dismissMessage(page),
               'Could not keep "too-large.gbc" in the page\'s memory. Close other pages, then ' +
               'load it again.');
  assert.match(await page.getByRole('status').textContent(), /Choose Load/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('where the starters were not found a save asks, and Cancel downloads nothing', async () => {
  // No lab, but a givepoke where English Gold hands each starter over.
  const path = join(folder, 'unknown.gbc');
  const bytes = Buffer.alloc(2 * 1024 * 1024, 0x5a);
  // A givepoke where English Gold hands each starter over, with its Berry.
  for (const at of [0x1800f5, 0x180137, 0x180173]) {
    bytes[at] = 0x2d;
    bytes[at + 3] = 0xad;
  }
  writeFileSync(path, bytes);
  const {page} = await openPage();
  await loadImage(page, path);
  assert.match(await page.getByRole('status').textContent(), /were not found/);
  assert.equal(await page.getByLabel('Also update the lab\'s picture, cry, name and question').isDisabled(),
               true);
  await species(page, 1).fill('9B');
  const question = page.getByRole('dialog', {name: 'Tavirn!'});
  await noDownload(page, async () => {
    await page.getByRole('button', {name: 'Save!'}).click();
    await question.waitFor();
    assert.match(await question.locator('p').textContent(),
                 /^Tavirn did not find the starters in "unknown\.gbc"\./);
    await question.getByRole('button', {name: 'Cancel'}).click();
  });
  // Agreed to, it writes the starter bytes where English Gold keeps them.
  const saved = await downloadOf(page, async () => {
    await page.getByRole('button', {name: 'Save!'}).click();
    await question.getByRole('button', {name: 'Write Anyway'}).click();
  });
  assert.equal(saved.bytes[0x1800f6], 0x9b);
  await dismissMessage(page);

  // Where nothing there can be the starters, the fields stay empty and a
  // save is refused without a question.
  const other = join(folder, 'other.gbc');
  writeFileSync(other, Buffer.alloc(2 * 1024 * 1024, 0x5a));
  await page.getByLabel('Load', {exact: true}).setInputFiles(other);
  await page.getByRole('status').filter({hasText: 'other.gbc'}).waitFor();
  assert.match(await page.getByRole('status').textContent(),
               /Tavirn cannot find the starters in this image, so it cannot change it/);
  assert.equal(await species(page, 1).inputValue(), '');
  await species(page, 1).fill('9B');
  await level(page, 1).fill('5');
  await noDownload(page, () => page.getByRole('button', {name: 'Save!'}).click());
  assert.equal(await dismissMessage(page),
               'Tavirn cannot find the starters in "other.gbc", so it cannot change it. Nothing ' +
               'was saved.');
  await page.context().close();
});

test('the page works by keyboard alone', async () => {
  // Where the browser has no way to write back, Load is a plain file input.
  const {page} = await openPage({writeBack: false});
  const image = sampleImage('keys.gbc');
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), (async () => {
    await page.keyboard.press('Tab');
    await page.waitForFunction(() => document.activeElement?.id === 'load');
    await page.keyboard.press('Space');
  })()]);
  await chooser.setFiles(image);
  await page.getByRole('status').filter({hasText: '—'}).waitFor();
  // On to the first species, typed over, then its level.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('9e');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('30');
  const expected = commandLineSave(image, ['--set', '1=9E:30']);
  // Through the other fields and the options to Save!.
  const passed = [];
  while (passed.length < 12 && passed.at(-1) !== 'save') {
    await page.keyboard.press('Tab');
    passed.push(await page.evaluate(() => document.activeElement?.id ||
                                          document.activeElement?.getAttribute('aria-label')));
  }
  assert.deepEqual(passed, ['Pokémon #1 held item',
                            'Pokémon #2 species (hexadecimal)', 'Pokémon #2 level',
                            'Pokémon #2 held item',
                            'Pokémon #3 species (hexadecimal)', 'Pokémon #3 level',
                            'Pokémon #3 held item', 'update-lab', 'update-rival', 'save']);
  const saved = await downloadOf(page, () => page.keyboard.press('Enter'));
  assert.ok(saved.bytes.equals(expected));
  await page.getByRole('dialog', {name: 'Tavirn!'}).waitFor();
  await page.keyboard.press('Enter');  // OK has the focus.
  await page.waitForFunction(() => !document.querySelector('#message').open);
  await page.context().close();
});

test('no request goes out but for the page\'s own files', async () => {
  const {page, requests} = await openPage();
  await loadImage(page, sampleImage('quiet.gbc'));
  await species(page, 1).fill('19');
  await downloadOf(page, () => page.getByRole('button', {name: 'Save as patch…'}).click());
  await dismissMessage(page);
  await downloadOf(page, () => page.getByRole('button', {name: 'Save!'}).click());
  await dismissMessage(page);
  const own = ['/', '/page.css', '/tavirn.js', '/page.js', '/tavirn.wasm', '/manifest.webmanifest',
               '/icon-192.png', '/icon-512.png', '/worker.js'].map((p) => origin + p);
  const others = requests.filter((url) => !own.includes(url) && !url.startsWith('blob:'));
  assert.deepEqual(others, []);
  await page.context().close();
});

test('tavirn.html works opened from disk, and loads nothing', async () => {
  const {page, requests, errors} = await openPage({url: pathToFileURL(single).href});
  await loadImage(page, sampleImage('disk.gbc', '--crystal', '--moved'));
  assert.match(await page.getByRole('status').textContent(), /Starters found by searching/);
  await page.getByRole('img', {name: 'Totodile'}).waitFor();
  const expected = commandLineSave(join(folder, 'disk.gbc'), ['--set', '2=FA:40']);
  await species(page, 2).fill('Ho-Oh');
  await level(page, 2).fill('40');
  const saved = await downloadOf(page, () => page.getByRole('button', {name: 'Save!'}).click());
  assert.ok(saved.bytes.equals(expected));
  assert.deepEqual(requests.filter((url) => !url.startsWith('blob:')), [pathToFileURL(single).href]);
  assert.deepEqual(errors, []);
  await page.context().close();
});

// Opens `bytes` as `name` through the page's picker, which hands over a file
// of the origin's private file system: one the page can write in place.
async function openInPlace(page, name, bytes) {
  await page.evaluate(async ({name, base64}) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const folder = await navigator.storage.getDirectory();
    const handle = await folder.getFileHandle(name, {create: true});
    const writable = await handle.createWritable();
    await writable.write(data);
    await writable.close();
    globalThis.showOpenFilePicker = async () => [handle];
  }, {name, base64: bytes.toString('base64')});
  await page.getByLabel('Load', {exact: true}).click();
  await page.getByRole('status').filter({hasText: name}).waitFor();
}

// The cartridge's global checksum of `bytes`: the sum of every byte but
// its own two, and the one it stores, high byte first.
function globalChecksum(bytes) {
  let sum = 0;
  bytes.forEach((byte, at) => { if (at !== 0x14E && at !== 0x14F) sum += byte; });
  return sum & 0xFFFF;
}
function storedChecksum(bytes) {
  return bytes[0x14E] << 8 | bytes[0x14F];
}
function setChecksum(bytes) {
  const sum = globalChecksum(bytes);
  bytes[0x14E] = sum >> 8;
  bytes[0x14F] = sum & 0xFF;
}

// Another program's change: the file of the origin's private file system
// named `name` made to hold `bytes`.
async function replaceFile(page, name, bytes) {
  await page.evaluate(async ({name, base64}) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const folder = await navigator.storage.getDirectory();
    const writable = await (await folder.getFileHandle(name)).createWritable();
    await writable.write(data);
    await writable.close();
  }, {name, base64: bytes.toString('base64')});
}

// The file of the origin's private file system named `name`, as it is now.
async function privateFile(page, name) {
  const base64 = await page.evaluate(async (name) => {
    const folder = await navigator.storage.getDirectory();
    const file = await (await folder.getFileHandle(name)).getFile();
    const bytes = new Uint8Array(await file.arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }, name);
  return Buffer.from(base64, 'base64');
}

test('a save into the chosen file checks it first, then writes the changed bytes in place',
     async () => {
  const image = sampleImage('in-place.gbc');
  const original = readFileSync(image);
  const expected = commandLineSave(image, ['--set', '1=19:12', '--update-rival']);
  const {page, errors} = await openPage();
  await openInPlace(page, 'in-place.gbc', original);
  await species(page, 1).fill('19');
  await level(page, 1).fill('12');
  await page.getByLabel('Also update the rival\'s team').check();
  await noDownload(page, () => page.getByRole('button', {name: 'Save!'}).click());
  assert.match(await dismissMessage(page), /^Saved! \d+ bytes written\./);
  assert.ok((await privateFile(page, 'in-place.gbc')).equals(expected),
            'the file itself holds what the command line writes');

  // Changed on disk since the load: a byte of the lab's shared
  // continuation, which the save relies on. Refused in the window's words.
  const changed = Buffer.from(original);
  changed[0x180186 + 4] ^= 0x01;
  await openInPlace(page, 'changed.gbc', original);
  await replaceFile(page, 'changed.gbc', changed);
  await species(page, 2).fill('FA');
  await noDownload(page, () => page.getByRole('button', {name: 'Save!'}).click());
  assert.equal(await dismissMessage(page),
               '"changed.gbc" has changed since it was loaded, so its starters may no longer be ' +
               'where Tavirn found them. Nothing was saved. Load the image again, then save.');
  assert.ok((await privateFile(page, 'changed.gbc')).equals(changed), 'nothing written');
  assert.match(await page.getByRole('status').textContent(), /unsaved changes/);
  // Saved again, the file is refused again: the page's copy took nothing
  // of the save the file refused.
  await noDownload(page, () => page.getByRole('button', {name: 'Save!'}).click());
  assert.match(await dismissMessage(page), /^"changed\.gbc" has changed since it was loaded/);
  assert.ok((await privateFile(page, 'changed.gbc')).equals(changed), 'nothing written again');
  assert.match(await page.getByRole('status').textContent(), /unsaved changes/);

  // Changed elsewhere since the load, by a program that set its checksum
  // right: the page's copy knows nothing of it, yet the file's checksum
  // stays right.
  const elsewhere = Buffer.from(original);
  elsewhere[0x1000] ^= 0x5A;
  setChecksum(elsewhere);
  await openInPlace(page, 'elsewhere.gbc', original);
  await replaceFile(page, 'elsewhere.gbc', elsewhere);
  await species(page, 1).fill('19');
  await noDownload(page, () => page.getByRole('button', {name: 'Save!'}).click());
  assert.match(await dismissMessage(page), /^Saved!/);
  const saved = await privateFile(page, 'elsewhere.gbc');
  assert.equal(saved[0x1000], elsewhere[0x1000]);
  assert.equal(storedChecksum(saved), globalChecksum(saved), 'the checksum is right for the file');
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('the page speaks the browser\'s language, and the one chosen from its menu on this device',
     async () => {
  const {page, errors} = await openPage({locale: 'de-DE'});
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
  // Its controls, found by their names in German.
  await page.getByRole('button', {name: 'Speichern!'}).waitFor();
  await page.getByRole('button', {name: 'Als Patch speichern…'}).waitFor();
  await page.getByLabel('Laden', {exact: true}).waitFor();
  await page.getByLabel('Auch das Team des Rivalen anpassen').waitFor();
  await page.getByRole('combobox', {name: 'Patch-Format'}).waitFor();
  assert.equal(await page.locator('.item-label').first().textContent(), 'Item');
  // And the names screen readers give the fields.
  await page.getByLabel('Level von Pokémon Nr. 2', {exact: true}).waitFor();
  // The library's words too: the status line.
  await page.getByRole('status').filter({hasText: 'Wähle Laden'}).waitFor();
  await page.getByLabel('Laden', {exact: true}).setInputFiles(sampleImage('german.gbc'));
  await page.getByRole('status')
      .filter({hasText: 'german.gbc — Pokémon Goldene Edition (Englisch). Team des Rivalen gefunden'})
      .waitFor();
  // And the fields' notes.
  await page.getByLabel('Getragenes Item von Pokémon Nr. 1', {exact: true}).fill('0');
  await page.locator('.item-name').first().filter({hasText: 'trägt nichts'}).waitFor();
  await page.getByLabel('Art von Pokémon Nr. 1 (hexadezimal)', {exact: true}).fill('FC');
  await page.locator('.name').first().filter({hasText: 'keine Art'}).waitFor();
  // Chosen from the menu, Japanese stays on a page opened again.
  await page.getByRole('combobox', {name: 'Sprache'}).selectOption('ja');
  await page.getByRole('button', {name: '保存！'}).waitFor();
  // The status line and the notes follow at once.
  await page.getByRole('status').filter({hasText: 'ポケットモンスター 金（英語版）'}).waitFor();
  await page.getByLabel('2匹目のポケモンのレベル', {exact: true}).waitFor();
  await page.locator('.item-name').first().filter({hasText: 'もちものなし'}).waitFor();
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  await page.getByRole('combobox', {name: '言語'}).waitFor();
  assert.equal(await page.locator('.level-label').first().textContent(), 'レベル');
  assert.deepEqual(errors, []);
  await page.context().close();

  // A language Tavirn lacks: English, word for word.
  const other = await openPage({locale: 'pt-BR'});
  assert.equal(await other.page.evaluate(() => document.documentElement.lang), 'en');
  await other.page.getByRole('button', {name: 'Save!'}).waitFor();
  await other.page.context().close();
});

test('in the pseudo-language every word the page shows is marked, and none is cut off',
     async () => {
  const {page, errors} = await openPage();
  await page.evaluate(() => localStorage.setItem('tavirn-language', 'pseudo'));
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  await page.locator('#load').setInputFiles(sampleImage('gold.gbc'));
  await page.getByRole('status').filter({hasText: 'gold.gbc'}).waitFor();
  const found = await page.evaluate(() => {
    const unmarked = [];
    const cut = [];
    // The program's name, the patch formats, the languages' own names and
    // the image's names are no words of Tavirn's.
    const names = 'h1, option, .name, .item-name, script, template';
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.textContent.trim();
      const element = node.parentElement;
      if (!text || element.closest(names) || !element.checkVisibility()) continue;
      if (!text.includes('⟦')) unmarked.push(text);
    }
    // A picture is named for the creature it shows.
    for (const element of document.querySelectorAll('[aria-label]:not(.picture)')) {
      if (!element.getAttribute('aria-label').includes('⟦')) {
        unmarked.push(element.getAttribute('aria-label'));
      }
    }
    for (const element of document.querySelectorAll('button, .button, legend, label')) {
      if (element.checkVisibility() && element.scrollWidth > element.clientWidth + 1) {
        cut.push(element.textContent.trim());
      }
    }
    return {unmarked, cut};
  });
  assert.deepEqual(found, {unmarked: [], cut: []});
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a Japanese image names its starters in kana, with the English beside them', async () => {
  const {page, errors} = await openPage();
  await loadImage(page, sampleImage('japanese.gbc', '--japanese'));
  assert.match(await page.getByRole('status').textContent(), /Pokémon Gold \(Japanese\)/);
  const names = page.locator('.name');
  assert.deepEqual(await names.allTextContents(),
                   ['ヒノアラシ / Cyndaquil', 'ワニノコ / Totodile', 'チコリータ / Chikorita']);
  // Typed in hiragana, as the image spells it, or in English.
  await species(page, 1).fill('ぴかちゅう');
  await page.locator('.name').first().filter({hasText: 'ピカチュウ / Pikachu'}).waitFor();
  const expected = commandLineSave(join(folder, 'japanese.gbc'), ['--set', '1=19']);
  const saved = await downloadOf(page, () => page.getByRole('button', {name: 'Save!'}).click());
  assert.ok(saved.bytes.equals(expected));
  assert.equal(saved.bytes[0x1800f6], 0x19);
  await dismissMessage(page);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a Polished Crystal image draws its starters, names them, and saves its lab and rival',
     async () => {
  const {page, errors} = await openPage();
  const image = sampleImage('polished.gbc', '--polished', '--german');
  await loadImage(page, image);
  assert.equal(await page.getByRole('status').textContent(),
               'polished.gbc — Pokémon Polished Crystal 3.2 (German). Rival\'s team found');
  assert.deepEqual(await page.locator('.name').allTextContents(),
                   ['Feurigel', 'Karnimani', 'Endivie']);
  for (const name of ['Feurigel', 'Karnimani', 'Endivie']) {
    assert.ok(await isDrawn(page, name), name);
  }
  // The hack's own species, by number and by name.
  await species(page, 2).fill('mismagius');
  await page.locator('.name').nth(1).filter({hasText: 'Mismagius'}).waitFor();
  await species(page, 1).fill('19');
  await species(page, 3).fill('eevee');
  await page.getByLabel('Also update the lab\'s picture, cry, name and question').check();
  await page.getByLabel('Also update the rival\'s team').check();
  const expected = commandLineSave(image, ['--set', '1=19', '--set', '2=101', '--set', '3=85',
                                           '--update-lab', '--update-rival']);
  const saved = await downloadOf(page, () => page.getByRole('button', {name: 'Save!'}).click());
  assert.ok(saved.bytes.equals(expected), 'the same bytes as the command line');
  assert.equal(saved.bytes[0x0a4a36 + 0x0b], 0x19);
  assert.match(await dismissMessage(page), /her later battles were left as they were/);
  assert.deepEqual(errors, []);
  await page.context().close();
});

// The page as an app: its manifest, and the worker that keeps it offline.

// A page of the site whose worker controls it: registered, then reloaded.
async function openControlledPage() {
  const opened = await openPage();
  await opened.page.evaluate(() => navigator.serviceWorker.ready);
  await opened.page.reload();
  await opened.page.waitForSelector('body[data-ready=true]');
  return opened;
}

test('the manifest says how to install the page, and names icons the site has', async () => {
  const {page} = await openPage();
  const href = await page.locator('link[rel=manifest]').getAttribute('href');
  assert.equal(href, 'manifest.webmanifest');
  const manifest = JSON.parse(await (await fetch(`${origin}/${href}`)).text());
  assert.equal(manifest.name, 'Tavirn');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.scope, './');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
  for (const icon of manifest.icons) {
    const response = await fetch(`${origin}/${icon.src}`);
    assert.equal(response.status, 200, icon.src);
    const png = Buffer.from(await response.arrayBuffer());
    // The PNG's own width and height, in its header.
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes);
    assert.equal(icon.type, 'image/png');
  }
  await page.context().close();
});

test('once visited, the page opens, loads and saves with no network', async () => {
  const {page, errors} = await openControlledPage();
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
  await page.context().setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  const image = sampleImage('offline.gbc', '--crystal');
  await loadImage(page, image);
  await page.getByRole('img', {name: 'Cyndaquil'}).waitFor();
  const expected = commandLineSave(image, ['--set', '1=19:12:92']);
  await species(page, 1).fill('Pikachu');
  await level(page, 1).fill('12');
  await item(page, 1).fill('leftovers');
  const saved = await downloadOf(page, () => page.getByRole('button', {name: 'Save!'}).click());
  assert.ok(saved.bytes.equals(expected));
  await dismissMessage(page);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a new build\'s worker takes over and deletes the old build\'s cache', async () => {
  // The same site with one file changed, as a new build makes it.
  const newer = join(folder, 'newer-site');
  cpSync(site, newer, {recursive: true});
  const pageParts = join(folder, 'newer-page');
  cpSync(join(root, 'src', 'web', 'page'), pageParts, {recursive: true});
  writeFileSync(join(pageParts, 'page.css'),
                readFileSync(join(pageParts, 'page.css'), 'utf8') + '\n/* newer */\n');
  execFileSync('node', [join(root, 'src', 'web', 'page', 'assemble.mjs'), pageParts,
                        join(root, 'build-web', 'cmake', 'src', 'web'), newer,
                        join(folder, 'newer.html')]);
  const cacheOf = (dir) => /const CACHE = "([^"]+)"/.exec(readFileSync(join(dir, 'worker.js'), 'utf8'))[1];
  assert.notEqual(cacheOf(newer), cacheOf(site));

  const {page} = await openControlledPage();
  const context = page.context();
  assert.deepEqual(await page.evaluate(() => caches.keys()), [cacheOf(site)]);
  served = newer;
  try {
    // The new worker installs beside the old one, and takes over once no
    // page of the old build is open.
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      while (registration.waiting === null) await new Promise((resolve) => setTimeout(resolve, 50));
    });
    await page.close();
    const next = await context.newPage();
    await next.goto(`${origin}/`);
    await next.waitForSelector('body[data-ready=true]');
    await next.waitForFunction(async (name) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === name;
    }, cacheOf(newer), {polling: 100, timeout: 10000});
    const css = await next.evaluate(async () => (await fetch('page.css')).text());
    assert.match(css, /newer/);
  } finally {
    served = site;
    await context.close();
  }
});
