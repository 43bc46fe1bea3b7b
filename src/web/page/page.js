// The page: the window's controls in HTML, every decision and every word
// from the library through its binding (createTavirn, loaded before this
// module). The image is read from the file the person chose and never
// leaves this computer.

let module;
try {
  module = await globalThis.createTavirn();
} catch (error) {
  // Without the module there is nothing the page can do, and no library to
  // word the reason.
  document.querySelector('#status').textContent =
      'This browser cannot run Tavirn, which needs WebAssembly with SIMD and exceptions: open ' +
      `the page in a current browser. (${error.message})`;
  throw error;
}

// What withBytes throws where the module's memory cannot take the bytes.
class TooLarge extends Error {}

// Hands `bytes` to `call` through the module's memory, as (pointer,
// length), and frees them after. A memory that cannot grow to hold them
// gives no room (0), and then nothing is copied.
function withBytes(bytes, call) {
  const data = module._malloc(Math.max(bytes.length, 1));
  if (!data) throw new TooLarge();
  try {
    module.HEAPU8.set(bytes, data);
    return call(data, bytes.length);
  } finally {
    module._free(data);
  }
}

// The library's functions as the page calls them. Texts go into the
// module's memory as UTF-8; each answer is copied out of it at once, before
// that memory can move.
const tavirn = (() => {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const withText = (text, call) => withBytes(encoder.encode(text), call);
  // A list of texts as the binding reads it: each text's length in four
  // bytes, the least significant first, then its bytes.
  const withTexts = (texts, call) => {
    const encoded = texts.map((text) => encoder.encode(text));
    const list = new Uint8Array(encoded.reduce((size, bytes) => size + 4 + bytes.length, 0));
    const view = new DataView(list.buffer);
    let at = 0;
    for (const bytes of encoded) {
      view.setUint32(at, bytes.length, true);
      list.set(bytes, at + 4);
      at += 4 + bytes.length;
    }
    return withBytes(list, call);
  };
  const bytes = () => module.HEAPU8.slice(module._tavirn_answer(),
                                          module._tavirn_answer() + module._tavirn_answer_length());
  const text = () => decoder.decode(bytes());
  return {
    load: (name, data, length) =>
      withText(name, (at, size) => (module._tavirn_load(at, size, data, length), text())),
    slot: (i, typed) => withText(typed, (at, size) => (module._tavirn_slot(i, at, size), text())),
    picture: (i, typed) =>
      withText(typed, (at, size) => (module._tavirn_picture(i, at, size), bytes())),
    warmUp: (size) => module._tavirn_warm_up(size),
    names: () => (module._tavirn_names(), text()),
    item: (typed) => withText(typed, (at, size) => (module._tavirn_item(at, size), text())),
    itemNames: () => (module._tavirn_item_names(), text()),
    status: (unsaved) => (module._tavirn_status(unsaved ? 1 : 0), text()),
    captions: () => (module._tavirn_captions(), text()),
    check: (texts) => withTexts(texts, (at, size) => (module._tavirn_check(at, size), text())),
    save: (texts, lab, rival, agreed) => withTexts(texts, (at, size) => (
      module._tavirn_save(at, size, lab ? 1 : 0, rival ? 1 : 0, agreed ? 1 : 0), text())),
    patch: (texts, lab, rival, agreed, format) => withTexts(texts, (at, size) => withText(
        format, (formatAt, formatSize) => (module._tavirn_patch(
            at, size, lab ? 1 : 0, rival ? 1 : 0, agreed ? 1 : 0, formatAt, formatSize), text()))),
    recheck: (data, length, size) => (module._tavirn_recheck(data, length, size), text()),
    cannotHold: (name) =>
      withText(name, (at, size) => (module._tavirn_cannot_hold(at, size), text())),
    commit: () => (module._tavirn_commit(), text()),
    writeFailure: (reason) =>
      withText(reason, (at, size) => (module._tavirn_write_failure(at, size), text())),
    bytes: () => (module._tavirn_bytes(), bytes()),
    language: (tags) => withText(tags, (at, size) => (module._tavirn_language(at, size), text())),
  };
})();

const $ = (selector) => document.querySelector(selector);

// The three slots, side by side as in the window, each field named on its
// own for screen readers, since they do not say the frame's caption.
const slots = JSON.parse(tavirn.captions()).map(() => {
  const slot = $('#slot').content.firstElementChild.cloneNode(true);
  $('.slots').append(slot);
  return {legend: slot.querySelector('legend'), species: slot.querySelector('.species'),
          level: slot.querySelector('.level'), item: slot.querySelector('.item'),
          picture: slot.querySelector('.picture'), name: slot.querySelector('.name'),
          itemName: slot.querySelector('.item-name'), noPicture: ''};
});
// The page's own words in the language in use: the first of the browser's
// languages Tavirn speaks, or the one chosen from the menu on this device.
// Each id names an element, or a class of the slots' elements, and after a
// colon the attribute the words go in.
const languageMenu = $('#language');
function showWords(shown) {
  document.documentElement.lang = shown.lang;
  for (const [id, text] of Object.entries(shown.words)) {
    const [name, attribute] = id.split(':');
    const targets = document.getElementById(name) !== null ? [document.getElementById(name)]
                                                           : [...document.querySelectorAll(`.${name}`)];
    for (const target of targets) {
      if (attribute === undefined) {
        target.textContent = text;
      } else {
        target.setAttribute(attribute, text);
      }
    }
  }
  languageMenu.replaceChildren(...shown.languages.map(([code, name]) => {
    const option = new Option(name, code, false, code === shown.lang);
    option.lang = code;
    return option;
  }));
}
function chosenLanguage() {
  try {
    return localStorage.getItem('tavirn-language');
  } catch {
    return null;  // Storage may be closed to a page opened from disk.
  }
}
// The slots' captions and the names screen readers give their fields, in
// the language in use.
function nameSlots() {
  JSON.parse(tavirn.captions()).forEach((names, i) => {
    const slot = slots[i];
    slot.legend.textContent = names.caption;
    slot.species.setAttribute('aria-label', names.species);
    slot.level.setAttribute('aria-label', names.level);
    slot.item.setAttribute('aria-label', names.item);
    slot.picture.setAttribute('aria-label', names.noPicture);
    slot.noPicture = names.noPicture;
  });
}
showWords(JSON.parse(tavirn.language(chosenLanguage() ?? navigator.languages.join(','))));
nameSlots();
languageMenu.addEventListener('change', () => {
  try {
    localStorage.setItem('tavirn-language', languageMenu.value);
  } catch {
    // Not remembered; the page still speaks it now.
  }
  showWords(JSON.parse(tavirn.language(languageMenu.value)));
  // What the library says changes language with it.
  nameSlots();
  showStatus();
  slots.forEach((_, i) => {
    showSlot(i);
    showItem(i);
  });
});

// Each slot's three fields, as the binding takes them.
const fields = slots.flatMap((slot) => [slot.species, slot.level, slot.item]);
const load = $('#load');
const updateLab = $('#update-lab');
const updateRival = $('#update-rival');
const saveButton = $('#save');
const patchButton = $('#save-patch');
const patchFormat = $('#patch-format');
const status = $('#status');

let image = null;  // {name, texts, handle}: the loaded image; null before a load.

function currentTexts() {
  return fields.map((field) => field.value);
}

// What the binding made last, copied out before the module's memory moves.
function lastBytes() {
  return tavirn.bytes();
}

function showStatus() {
  const unsaved = image !== null && currentTexts().some((text, i) => text !== image.texts[i]);
  status.textContent = tavirn.status(unsaved);
}

function showSlot(i) {
  const slot = slots[i];
  const shown = JSON.parse(tavirn.slot(i, slot.species.value));
  slot.name.textContent = shown.note;
  slot.name.classList.toggle('problem', shown.problem);
  // What the lab asks of the ball, where the person sees its name.
  slot.name.title = shown.question;
  // The game's box of 7 by 7 tiles, the picture in its middle; the page
  // shows it twice as large, each pixel a square of four, never smoothed.
  const canvas = slot.picture;
  const context = canvas.getContext('2d');
  context.clearRect(0, 0, canvas.width, canvas.height);
  const picture = image === null ? null : shown.picture;
  if (picture === null) {
    canvas.setAttribute('aria-label', slot.noPicture);
    return;
  }
  const pixels = tavirn.picture(i, slot.species.value);
  context.putImageData(new ImageData(new Uint8ClampedArray(pixels.buffer), picture.width,
                                     picture.height),
                       (canvas.width - picture.width) / 2, (canvas.height - picture.height) / 2);
  canvas.setAttribute('aria-label', picture.label);
}

// A message box, as the window's: the text, OK; resolves when closed.
function showMessage(text) {
  const dialog = $('#message');
  $('#message-text').textContent = text;
  dialog.showModal();
  return new Promise((resolve) => dialog.addEventListener('close', resolve, {once: true}));
}

// The window's question before writing where the starters were not found:
// true for Write Anyway, false for Cancel or Escape.
function ask(text) {
  const dialog = $('#question');
  $('#question-text').textContent = text;
  dialog.returnValue = 'no';
  dialog.showModal();
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'yes'), {once: true});
  });
}
$('#message-ok').addEventListener('click', () => $('#message').close());
$('#question-yes').addEventListener('click', () => $('#question').close('yes'));
$('#question-no').addEventListener('click', () => $('#question').close('no'));

function showItem(i) {
  const slot = slots[i];
  const shown = JSON.parse(tavirn.item(slot.item.value));
  slot.itemName.textContent = shown.note;
  slot.itemName.classList.toggle('problem', shown.problem);
}

// The suggestions of a field: each name the image has, with its number
// and, where it differs, its English name.
function fillNames(list, names) {
  list.replaceChildren();
  for (const [number, own, english] of JSON.parse(names)) {
    const option = document.createElement('option');
    option.value = own;
    option.label = own === english || english === '' ? number : `${number} · ${english}`;
    list.append(option);
  }
}

function showLoaded(name, shown, handle) {
  image = {name, texts: shown.fields, handle};
  shown.fields.forEach((text, i) => { fields[i].value = text; });
  for (const [box, option] of [[updateLab, shown.lab], [updateRival, shown.rival]]) {
    box.disabled = !option.offered;
    if (!option.offered) box.checked = false;
    box.parentElement.title = option.reason;
  }
  saveButton.disabled = patchButton.disabled = false;
  fillNames($('#species-names'), tavirn.names());
  fillNames($('#item-names'), tavirn.itemNames());
  slots.forEach((_, i) => {
    showSlot(i);
    showItem(i);
  });
  showStatus();
}

async function loadFile(file, handle = null) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  // Marked for the benchmark of the page, which reads how long the load took.
  performance.mark('tavirn-load-start');
  let shown;
  try {
    shown = JSON.parse(withBytes(bytes, (data, length) => tavirn.load(file.name, data, length)));
  } catch (error) {
    if (!(error instanceof TooLarge)) throw error;
    shown = {ok: false, message: tavirn.cannotHold(file.name)};
  }
  performance.measure('tavirn-load', 'tavirn-load-start');
  if (!shown.ok) {
    await showMessage(shown.message);
    return;
  }
  showLoaded(file.name, shown, handle);
}

// Where the browser lets a page write back to a file it opened, Load opens
// through that, and Save! writes the file in place.
const canWriteBack = typeof globalThis.showOpenFilePicker === 'function';
load.addEventListener('click', async (event) => {
  if (!canWriteBack) return;
  event.preventDefault();
  let handle;
  try {
    [handle] = await globalThis.showOpenFilePicker();
  } catch {
    return;  // Cancelled: nothing changes.
  }
  await loadFile(await handle.getFile(), handle);
});
load.addEventListener('change', async () => {
  if (load.files.length > 0) await loadFile(load.files[0]);
  load.value = '';
});
document.addEventListener('dragover', (event) => event.preventDefault());
document.addEventListener('drop', async (event) => {
  event.preventDefault();
  const item = [...event.dataTransfer.items].find((entry) => entry.kind === 'file');
  if (item === undefined) return;
  const handle = canWriteBack && item.getAsFileSystemHandle
                     ? await item.getAsFileSystemHandle() : null;
  await loadFile(item.getAsFile(), handle?.kind === 'file' ? handle : null);
});

slots.forEach((slot, i) => slot.species.addEventListener('input', () => {
  showSlot(i);
  showStatus();
}));
slots.forEach((slot) => slot.level.addEventListener('input', showStatus));
slots.forEach((slot, i) => slot.item.addEventListener('input', () => {
  showItem(i);
  showStatus();
}));

function download(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

// What Save! and Save as patch… share: the fields first, as the window
// checks them, then the question where the starters were not found. The
// texts to save, whether to write anyway, or null when nothing is to be
// done.
async function prepare(patch) {
  const texts = currentTexts();
  const checked = JSON.parse(tavirn.check(texts));
  if (!checked.ok) {
    const bad = checked.fields ?? [];  // None where the image cannot be changed.
    fields.forEach((field, i) => field.classList.toggle('problem', bad.includes(i)));
    await showMessage(checked.message);
    const first = fields[bad[0]];
    first?.focus();
    first?.select();
    return null;
  }
  fields.forEach((field) => field.classList.remove('problem'));
  const run = (agreed) => JSON.parse(patch
      ? tavirn.patch(texts, updateLab.checked, updateRival.checked, agreed,
                     patchFormat.value)
      : tavirn.save(texts, updateLab.checked, updateRival.checked, agreed));
  let result = run(false);
  if (!result.ok && result.ask !== undefined) {
    if (!await ask(result.ask)) return null;
    result = run(true);
  }
  if (!result.ok) {
    await showMessage(result.message);
    return null;
  }
  return {texts, result};
}


// Writes a planned save into the file the person chose, in place, once
// the library has judged the file as the window's save judges it: the
// bytes the save relies on, read back from the file as it is now. The
// refusal's words, or null once written.
async function writeInPlace(handle, plan) {
  const file = await handle.getFile();
  const parts = [];
  for (const [at, length] of plan.read) {
    parts.push(new Uint8Array(await file.slice(at, at + length).arrayBuffer()));
  }
  const readBack = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  parts.reduce((at, part) => {
    readBack.set(part, at);
    return at + part.length;
  }, 0);
  const checked =
      JSON.parse(withBytes(readBack, (data, length) => tavirn.recheck(data, length, file.size)));
  if (!checked.ok) return checked.message;
  // The library's writes for this file: its checksum moved from the
  // file's own, which another program may have changed since the load.
  const writable = await handle.createWritable({keepExistingData: true});
  try {
    for (const [at, value] of checked.writes) {
      await writable.write({type: 'write', position: at, data: new Uint8Array([value])});
    }
    await writable.close();
  } catch (error) {
    await writable.abort();
    throw error;
  }
  return null;
}

// Save!: the plan first; where the image came with a file to write back
// to, that file takes the plan; only then does the library make the save
// in its copy, so a save the file refused is never reported as made.
saveButton.addEventListener('click', async () => {
  if (image === null) return;
  const prepared = await prepare(false);
  if (prepared === null) return;
  const {texts, result} = prepared;
  let toDownload = image.handle === null;
  if (result.changed > 0 && image.handle !== null) {
    let refusal = null;
    try {
      refusal = await writeInPlace(image.handle, result);
    } catch (error) {
      await showMessage(tavirn.writeFailure(error.message));
      toDownload = true;
    }
    if (refusal) {
      await showMessage(refusal);
      return;
    }
  }
  const saved = JSON.parse(tavirn.commit());
  if (!saved.ok) {
    await showMessage(saved.message);
    return;
  }
  if (saved.changed > 0 && toDownload) download(lastBytes(), image.name);
  image.texts = texts;
  status.textContent = saved.status;
  showStatus();
  await showMessage(saved.message);
});

patchButton.addEventListener('click', async () => {
  if (image === null) return;
  const prepared = await prepare(true);
  if (prepared === null) return;
  const {result} = prepared;
  if (result.changed > 0) download(lastBytes(), result.name);
  await showMessage(result.message);
});

// Served, the page keeps its files for use with no network (worker.js);
// opened from disk, or served without the worker, it works as it is.
if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
  navigator.serviceWorker.register('worker.js').catch(() => {});
}

// One load of a blank image of the games' usual size, 2 MiB, before the
// page says it is ready: the browser compiles the code a load runs, and
// the module's memory takes room for an image, so the person's first load
// is as quick as the next. It only saves time: whatever befalls it, the page
// goes on.
try {
  tavirn.warmUp(2 * 1024 * 1024);
} catch {
  // The first load takes longer.
}
showStatus();
document.body.dataset.ready = 'true';
performance.mark('tavirn-ready');
