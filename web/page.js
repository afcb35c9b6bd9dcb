// The page: one element per row of the layout table that the core describes, and every
// click, key, press, tick and pointer move handed to the core. Nothing here decides what
// the program does; it draws and forwards, as the desktop front-ends do.
import createParvelo from './parvelo.js';
import { quoteTools } from './quote.js';

// The program's code, asked for by the page's head as it is read (a preload goes unused in
// some engines, which then ask twice); the page hands it to the module itself.
const code = self.parveloCode ?? fetch('parvelo.wasm', { credentials: 'same-origin' });
async function instantiate(imports) {
  const response = await code;
  if (!response.ok) throw new Error(`parvelo.wasm: ${response.status}`);
  try {
    return (await WebAssembly.instantiateStreaming(response.clone(), imports)).instance;
  } catch {
    // A server that sends it under another type: compiled from its bytes.
    return (await WebAssembly.instantiate(await response.arrayBuffer(), imports)).instance;
  }
}

// The browser's names of the core's keys, where they differ from the core's own, and the
// old key codes of an engine that names none (WebKit's Shift+Tab is "Unidentified").
const browserKeys = { ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down' };
const keyCodes = { 9: 'Tab', 13: 'Enter', 27: 'Escape', 37: 'Left', 38: 'Up', 39: 'Right', 40: 'Down' };

// The key by what it means: its name, else its place on the keyboard, else its code.
function keyName(event) {
  for (const name of [event.key, event.code]) {
    if (name && name !== 'Unidentified' && (page.keys.includes(name) || Object.hasOwn(browserKeys, name)))
      return Object.hasOwn(browserKeys, name) ? browserKeys[name] : name;
  }
  return Object.hasOwn(keyCodes, event.keyCode) ? keyCodes[event.keyCode] : 'Other';
}
// The desktop window wants room for it and no finger for a pointer: touch screens of any
// size (landscape phones, tablets) get the layout made for the hand.
const wide = matchMedia('(min-width: 920px)');
const touch = matchMedia('(pointer: coarse)');
const desktopScreen = () => wide.matches && !touch.matches;

const elements = new Map(); // control name -> element
const kinds = new Map(); // control name -> its kind
// In the hand layout a result is read, not typed: an output that wraps stands in for its
// edit box, and the headline figures stand right under the presets.
const outputs = new Map(); // result field -> output
const headline = new Map(); // headline field -> output
let byKeyboard = false; // the focus moves by a key: the page scrolls to it
const timers = new Map(); // timer name -> interval id
// The core's description of the window, written into the page by the build.
const page = JSON.parse(document.getElementById('description').textContent);
page.bar = page.controls.find((row) => row.look === 'scrolling').name;
let core; // the module, once loaded
let pointer = null; // the mouse pointer over the page; none for a touch or away from it

// Input that comes before the program has loaded goes nowhere: the window is not shown yet.
const call = (name, ...args) =>
  core?.ccall(name, 'number', args.map((a) => (typeof a === 'string' ? 'string' : 'number')), args) ?? 0;

const callText = (name, ...args) => core?.ccall(name, 'string', args.map(() => 'string'), args) ?? '';

const hex = (colour) => `#${colour.toString(16).padStart(6, '0')}`;

function element(tag, className, parent) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (parent) parent.append(e);
  return e;
}

// The verbs the core asks of the window (web/page_host.cpp).
const host = {
  read: (name) => elements.get(name)?.value ?? '',
  write(name, text) {
    const edit = elements.get(name);
    if (!edit) return;
    edit.value = text;
    edit.scrollLeft = 0; // a long text shows its beginning
    for (const shown of [outputs.get(name), headline.get(name)]) if (shown) shown.value = text;
  },
  // Where the link bar is drawn, in page pixels: the left of what holds it, the bar's own
  // top, and the holder's size.
  barArea() {
    const bar = elements.get(page.bar);
    const holder = bar.offsetParent ?? document.body;
    return [
      Math.round(holder.getBoundingClientRect().left + scrollX),
      Math.round(bar.getBoundingClientRect().top + scrollY),
      holder.clientWidth,
      holder.clientHeight,
    ];
  },
  place(name, left, top, width, height) {
    const e = elements.get(name);
    if (!e) return;
    e.style.setProperty('--left', `${left}px`);
    e.style.setProperty('--top', `${top}px`);
    e.style.setProperty('--width', `${width}px`);
    e.style.setProperty('--height', `${height}px`);
  },
  setContent(name, content) {
    const view = elements.get(name);
    if (view) drawHypertext(view, content);
  },
  startTimer(name, milliseconds) {
    clearInterval(timers.get(name));
    timers.set(name, setInterval(() => call('parvelo_tick', name), milliseconds));
  },
  stopTimer(name) {
    clearInterval(timers.get(name));
    timers.delete(name);
  },
  show() {
    document.body.classList.add('open');
  },
  // The picture's JPEG bytes, decoded by the browser away from the page's work; a picture
  // it cannot read shows nothing, as on the desktop.
  setPicture(name, jpeg) {
    const canvas = elements.get(name)?.querySelector('canvas');
    if (!canvas) return;
    createImageBitmap(new Blob([jpeg], { type: 'image/jpeg' })).then((bitmap) => {
      canvas.width = bitmap.width;
      canvas.height = bitmap.height;
      canvas.getContext('2d').drawImage(bitmap, 0, 0);
      bitmap.close();
    }, () => {});
  },
  focused: () => document.activeElement?.dataset?.control ?? '',
  canFocus(name) {
    const e = elements.get(name);
    return !!e && !e.disabled && e.getClientRects().length > 0;
  },
  // The page scrolls to a control that a key moved the focus to, never to the one the
  // window starts with: it opens at its top.
  focus(name, selectText) {
    const e = elements.get(name);
    e?.focus({ preventScroll: !byKeyboard });
    if (selectText) e?.select?.();
  },
};

// What the browser does for the program: it opens pages and links, and says where the
// mouse pointer is (platform/browser.cpp).
const browser = {
  openPage(address) {
    window.open(address, '_blank', 'noopener');
    return true;
  },
  openLink(target) {
    let url;
    try {
      url = new URL(target);
    } catch {
      return false;
    }
    if (url.protocol === 'http:' || url.protocol === 'https:') {
      window.open(url.href, '_blank', 'noopener');
      return true;
    }
    // A scheme no browser handles, as a messenger's: the system picks its program.
    location.href = url.href;
    return true;
  },
  pointer: () => pointer,
};

const tools = quoteTools(page, { text: callText }, { read: host.read, write: host.write });

// Lines of runs, each a text or a link's label, drawn as text: never read as markup.
function drawHypertext(view, content) {
  const lines = content.lines.map((runs) => {
    const line = element('div', 'line');
    for (const [text, link] of runs) {
      const run = element(link >= 0 ? 'a' : 'span', link >= 0 ? 'link' : '', line);
      run.textContent = text;
      if (link >= 0) {
        run.dataset.link = link;
        run.setAttribute('role', 'link');
        if (content.opens[link]) run.classList.add('opens');
      }
    }
    return line;
  });
  view.replaceChildren(...lines);
}

function makeControl(row) {
  const [left, top, width, height] = row.rect;
  kinds.set(row.name, row.kind);
  let e;
  switch (row.kind) {
    case 'label': {
      const edit = page.controls.find((other) => other.namedBy === row.name);
      e = element(edit ? 'label' : 'div', 'label');
      if (edit) e.htmlFor = `c-${edit.name}`;
      e.textContent = row.text;
      if (!row.said) e.setAttribute('aria-hidden', 'true'); // a separator's line says nothing
      break;
    }
    case 'edit':
      e = element('input', 'edit');
      e.type = 'text';
      e.inputMode = 'decimal'; // a phone's number keys; an input method never makes "。8"
      e.autocomplete = 'off';
      e.spellcheck = false;
      break;
    case 'button':
      e = element('button', 'button');
      e.type = 'button';
      e.textContent = row.text;
      break;
    case 'group': {
      e = element('div', 'group');
      e.setAttribute('role', 'group');
      const caption = element('span', 'caption', e);
      caption.textContent = row.text;
      caption.setAttribute('aria-hidden', 'true'); // the group's name says it
      break;
    }
    case 'picture':
      e = element('div', 'picture');
      e.setAttribute('role', 'link');
      element('canvas', '', e);
      break;
    case 'hypertext':
      e = element('div', 'hypertext');
      e.tabIndex = -1;
      break;
    default:
      return; // timers have no element
  }
  // The name a screen reader says is the core's; a label's is its own text.
  if (row.said && row.kind !== 'label') e.setAttribute('aria-label', row.said);
  e.hidden = !row.shown;
  elements.set(row.name, e);
  e.id = `c-${row.name}`;
  e.dataset.control = row.name;
  e.classList.add('control', row.look);
  e.style.setProperty('--colour', row.colour < 0 ? 'inherit' : hex(row.colour));
  e.style.setProperty('--font-size', `${row.font[0]}px`);
  e.style.setProperty('--font-rem', `${row.font[0] / 16}rem`);
  e.classList.toggle('bold', row.font[1]);
  host.place(row.name, left, top, width, height);
  if (page.fields.some((f) => f.key === row.name && f.kind === 'result')) {
    const shown = element('output', 'control result');
    shown.id = e.id; // the one of the two in the page answers to the control's name
    shown.dataset.control = row.name;
    shown.setAttribute('aria-label', row.said);
    shown.style.setProperty('--colour', e.style.getPropertyValue('--colour'));
    shown.style.setProperty('--font-rem', e.style.getPropertyValue('--font-rem'));
    outputs.set(row.name, shown);
  }
}

// The headline figures, each with its name and unit, for the bar under the presets.
function makeSummary() {
  const summary = document.getElementById('figures');
  for (const key of page.headline) {
    const field = page.fields.find((f) => f.key === key);
    const figure = element('p', 'figure', summary);
    element('span', 'name', figure).textContent = field.label;
    const value = element('output', 'value', figure);
    value.setAttribute('aria-label', field.label);
    element('span', 'unit', figure).textContent = field.unit;
    headline.set(key, value);
  }
}

// The desktop window: every control in its container, in the table's order (later ones
// above). The narrow layout: the rows of the hand layout, top to bottom.
function arrange(desktop) {
  const client = document.getElementById('client');
  const hand = document.getElementById('hand');
  const summary = document.getElementById('summary');
  const main = document.querySelector('main');
  // Moving an element takes its focus: the field being typed in keeps it, and its caret.
  const active = document.activeElement?.closest?.('[data-control]');
  const selection = active?.matches('input') ? [active.selectionStart, active.selectionEnd] : null;
  if (desktop) {
    for (const row of page.controls) {
      const e = elements.get(row.name);
      if (e) (row.container ? elements.get(row.container) : client).append(e);
    }
    hand.replaceChildren();
  } else {
    const rows = page.hand.map((names) => {
      const row = element('div', 'row');
      row.classList.add(`of-${names.length}`);
      if (names.includes(page.bar)) row.classList.add('strip');
      for (const name of names) row.append(outputs.get(name) ?? elements.get(name));
      return row;
    });
    // The figures go right after the buttons that make them: before the results, and the
    // group caption above them.
    let at = page.hand.findIndex((names) => names.some((name) => outputs.has(name)));
    if (at > 0 && page.hand[at - 1].every((name) => kinds.get(name) === 'group')) at -= 1;
    rows.splice(at < 0 ? rows.length : at, 0, summary);
    hand.replaceChildren(...rows);
  }
  if (desktop) main.append(summary);
  document.body.classList.toggle('desktop', desktop);
  document.body.classList.toggle('hand', !desktop);
  // A phone's keypad offers "next" on every field but the last, which is "done".
  for (const field of document.querySelectorAll('input.edit')) field.enterKeyHint = '';
  const fields = handFields();
  for (const [i, field] of fields.entries()) field.enterKeyHint = i === fields.length - 1 ? 'done' : 'next';
  if (active?.isConnected && active.getClientRects().length) {
    active.focus({ preventScroll: true });
    if (selection) active.setSelectionRange(...selection);
  }
  call('parvelo_relayout');
}

// The fields of the hand layout, top to bottom.
const handFields = () => [...document.querySelectorAll('#hand input.edit')];

// Enter in a field of the hand layout goes on to the next one, as its keypad says.
function enterNext(event) {
  const fields = handFields();
  const at = fields.indexOf(event.target);
  if (at < 0) return false;
  if (at + 1 < fields.length) fields[at + 1].focus();
  else event.target.blur();
  return true;
}

function keyDown(event) {
  if (event.isComposing || event.keyCode === 229) return; // the input method's own keys
  document.body.classList.add('keys');
  const name = keyName(event);
  if (name === 'Enter' && document.body.classList.contains('hand') && enterNext(event)) {
    event.preventDefault();
    return;
  }
  byKeyboard = true;
  try {
    if (call('parvelo_key', page.keys.indexOf(name), event.shiftKey, event.ctrlKey, event.altKey))
      event.preventDefault();
  } finally {
    byKeyboard = false;
  }
}

function mouseDown(event) {
  if (event.button !== 0) return;
  const control = event.target.closest('[data-control]');
  if (!control && !event.target.closest('#client, #hand')) return;
  const name = control?.dataset.control ?? '';
  if (!call('parvelo_press', name, event.detail > 1)) event.preventDefault();
  const link = event.target.closest('[data-link]');
  if (link && control) {
    event.preventDefault();
    call('parvelo_press_link', name, Number(link.dataset.link));
  }
}

function click(event) {
  const link = event.target.closest('[data-link]');
  if (link) {
    event.preventDefault();
    // A click without a press before it: a keyboard's, or a screen reader's.
    if (event.detail === 0)
      call('parvelo_press_link', link.closest('[data-control]').dataset.control,
        Number(link.dataset.link));
    return;
  }
  // The desktop window's captions are only text: a click on one moves no focus.
  if (event.target.closest('label') && document.body.classList.contains('desktop'))
    event.preventDefault();
  const button = event.target.closest('button[data-control]');
  if (!button) return;
  call('parvelo_click', button.dataset.control);
  if (tools.clicked(button.dataset.control) && document.body.classList.contains('hand'))
    document.getElementById('summary').scrollIntoView({ block: 'nearest' });
}

function trackPointer(event) {
  pointer =
    event.pointerType === 'mouse' ? { x: Math.round(event.pageX), y: Math.round(event.pageY) } : null;
}

// The elements first, laid out while the program loads; then the program opens the window.
async function start() {
  const frame = document.getElementById('window');
  const root = document.documentElement.style;
  for (const [state, look] of [['link', page.link.normal], ['hover', page.link.hover]]) {
    root.setProperty(`--${state}-colour`, hex(look.colour));
    root.setProperty(`--${state}-decoration`, look.underline ? 'underline' : 'none');
  }
  frame.style.setProperty('--border', `${page.frame[0]}px`);
  frame.style.setProperty('--title-bar', `${page.frame[1]}px`);
  frame.style.setProperty('--outer-width', `${page.outer[0]}px`);
  frame.style.setProperty('--outer-height', `${page.outer[1]}px`);
  for (const row of page.controls) makeControl(row);
  makeSummary();
  tools.build();
  arrange(desktopScreen());
  for (const query of [wide, touch]) query.addEventListener('change', () => arrange(desktopScreen()));
  document.addEventListener('keydown', keyDown);
  document.addEventListener('mousedown', mouseDown);
  document.addEventListener('click', click);
  addEventListener('pointermove', trackPointer, { passive: true });
  addEventListener('pointerdown', trackPointer, { passive: true });
  addEventListener('pointerdown', () => document.body.classList.remove('keys'), { passive: true });
  document.documentElement.addEventListener('mouseleave', () => (pointer = null));
  addEventListener('blur', () => call('parvelo_deactivated'));
  addEventListener('focus', () => call('parvelo_activated'));
  let failed;
  const unloaded = new Promise((_, reject) => (failed = reject));
  core = await Promise.race([unloaded, createParvelo({
    page: host,
    browser,
    instantiateWasm(imports, receive) {
      instantiate(imports).then((instance) => receive(instance), failed);
      return {};
    },
  })]);
  call('parvelo_open');
  tools.opened();
  keepForOffline();
}

// Everything the page needs is kept for a visit without a network: asked for once the window
// works, when the page has loaded every file it keeps, so that nothing is fetched twice and
// nothing competes with the first estimate.
function keepForOffline() {
  if (!('serviceWorker' in navigator)) return;
  const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
  if (window.requestIdleCallback) requestIdleCallback(register, { timeout: 2000 });
  else setTimeout(register, 0);
}

start();
