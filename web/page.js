// The page: the window's elements, written into the page by the build as the core lays them
// out, and every click, key, press, tick and pointer move handed to the core. Nothing here
// decides what the program does; it draws and forwards, as the desktop front-ends do.
import createParvelo from './parvelo.js';
import { boardTools } from './boards.js';
import { quoteTools } from './quote.js';

// The program's code comes with the page, as base64. Compiled at once, its functions when
// first called: waiting on a background compile costs a desktop more than it saves.
function compile() {
  const text = atob(document.getElementById('program').textContent);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return new WebAssembly.Module(bytes);
}

// A phone or tablet (the layout for the hand), or a device that took long to compile the
// program, is a slow one: there each step of the start goes in a task of its own, so that a
// tap or a frame comes between them. A fast one goes straight on to the first estimate.
const slowCompile = 10; // milliseconds
let slow = false;
async function breathe() {
  if (!slow) return;
  await new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = resolve;
    channel.port2.postMessage(0);
  });
}

// The browser's names of the core's keys, where they differ from the core's own, and the
// old key codes of an engine that names none (WebKit's Shift+Tab is "Unidentified").
const browserKeys = { ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down' };
const keyCodes = { 9: 'Tab', 13: 'Enter', 27: 'Escape', 32: 'Space', 37: 'Left', 38: 'Up', 39: 'Right', 40: 'Down' };
const pressIt = 2; // the core's answer to a key that presses the focused control
// What the core's answer to a click says follows a preset's estimate, as bits.
const keepsPrices = 2;
const figuresIntoSight = 4;

// The key by what it means: its name, else its place on the keyboard, else its code.
function keyName(event) {
  for (const name of [event.key, event.code]) {
    if (name && name !== 'Unidentified' && (page.keys.includes(name) || Object.hasOwn(browserKeys, name)))
      return Object.hasOwn(browserKeys, name) ? browserKeys[name] : name;
  }
  return Object.hasOwn(keyCodes, event.keyCode) ? keyCodes[event.keyCode] : 'Other';
}
const $ = (id) => document.getElementById(id);
const elements = new Map(); // control name -> element
// In the hand layout a result is read, not typed: an output that wraps stands in for its
// edit box, and the headline figures stand right under the presets.
const outputs = new Map(); // result field -> output
const headline = new Map(); // headline field -> output
let byKeyboard = false; // the focus moves by a key: the page scrolls to it
const timers = new Map(); // timer name -> interval id
// The core's description of the window, written into the page by the build.
const page = JSON.parse($('description').textContent);
// Which arrangement the screen gets is the core's, the style sheet's query word for word.
const desktopScreen = matchMedia(page.windowScreen);
let core; // the module, once loaded and its window made
let shown = false; // the program has shown its window
let pointer = null; // the mouse pointer over the page; none for a touch or away from it

// Input that comes before the program has loaded goes to the page alone: text typed stays in
// its field, a press or click does nothing.
const call = (name, ...args) =>
  core?.ccall(name, 'number', args.map((a) => (typeof a === 'string' ? 'string' : 'number')), args) ?? 0;

const callText = (name, ...args) =>
  core?.ccall(name, 'string', args.map((a) => (typeof a === 'string' ? 'string' : 'number')), args) ?? '';

// The verbs the core asks of the window (web/web_window.cpp).
const host = {
  read: (name) => elements.get(name)?.value ?? '',
  write(name, text) {
    const edit = elements.get(name);
    if (!edit) return;
    edit.value = text;
    // A long text shows its beginning. Only a focused box scrolls to its caret: resetting
    // every box would cost a layout per write.
    if (edit === document.activeElement) edit.scrollLeft = 0;
    for (const shown of [outputs.get(name), headline.get(name)]) if (shown) shown.value = text;
  },
  desktop: () => desktopScreen.matches,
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
  // Lines of runs as the core wrote them, every text escaped there.
  setContent(name, markup) {
    const view = elements.get(name);
    if (view) view.innerHTML = markup;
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
  // The picture's JPEG bytes, decoded by the browser away from the page's work, drawn at the
  // box's top left; a picture it cannot read shows nothing, as on the desktop.
  setPicture(name, jpeg) {
    const canvas = elements.get(name)?.querySelector('canvas');
    if (!canvas) return;
    createImageBitmap(new Blob([jpeg], { type: 'image/jpeg' })).then((bitmap) => {
      canvas.getContext('2d').drawImage(bitmap, 0, 0);
      bitmap.close();
    }, () => {});
  },
  // The quote's controls, named as its table names them; a row of 报价记录 as "name#item".
  quoteFocus() {
    const e = document.activeElement;
    return e?.dataset?.quote ? `${e.dataset.quote}#${e.dataset.item}` : quoteRow(e);
  },
  // Shown: not hidden, not folded away in a closed group (whose own summary is shown), drawn.
  canFocusQuote(name, item) {
    const e = quoteElement(name, item);
    const folded = e?.closest('details:not([open])') && e.tagName !== 'SUMMARY';
    return !!e && !e.disabled && !folded && !e.closest('[hidden]') && e.getClientRects().length > 0;
  },
  focusQuote(name, item) {
    quoteElement(name, item)?.focus();
  },
  quotesListed: () => $('records-list').children.length,
  closeDialog(name) {
    $(name)?.close();
  },
  focused() {
    const e = document.activeElement;
    return e?.dataset?.control ?? (page.around.includes(quoteRow(e)) ? quoteRow(e) : '');
  },
  // Whether the layout draws it, by the page's own structure, so that asking forces no
  // layout: the hand leaves out what the desktop alone shows. A tool around the window is
  // asked on a Tab alone, and drawn or not by the style sheet.
  canFocus(name) {
    const e = elements.get(name);
    if (page.around.includes(name)) return !!e && !e.hidden && e.getClientRects().length > 0;
    return !!e && !e.disabled && !e.hidden && !(e.closest('#desk') && document.body.classList.contains('hand'));
  },
  pointer: () => pointer,
  showControl(name, shown) {
    const e = elements.get(name);
    if (e) e.hidden = !shown;
  },
  // The page scrolls to a control that a key moved the focus to, never to the one the
  // window starts with: it opens at its top.
  focus(name, selectText) {
    // None: out of the field, and a phone's keypad closes.
    if (!name) return document.activeElement?.blur();
    // A row of buttons takes it on its first one shown.
    const e = groupStart(elements.get(name));
    e?.focus({ preventScroll: !byKeyboard });
    if (selectText) e?.select?.();
  },
};

const quoteNames = new Set(page.quote.map((row) => row.name));
const quoteElement = (name, item) =>
  item < 0 ? $(name) : document.querySelector(`[data-quote="${CSS.escape(name)}"][data-item="${item}"]`);
// The quote's control an element is, if any: a button of a row of them is the row.
const rowOfButtons = (e) => {
  const group = e?.closest?.('[role=group][id]');
  return quoteNames.has(group?.id) ? group : null;
};
const quoteRow = (e) => e?.dataset?.quote ?? (quoteNames.has(e?.id) ? e.id : rowOfButtons(e)?.id ?? '');
const shownButtons = (group) => [...group.querySelectorAll('button')].filter((b) => b.getClientRects().length > 0);
// Entered backwards (Shift+Tab), a row of buttons takes the focus on its last one.
let backward = false;
const groupStart = (e) => (e && rowOfButtons(e) === e ? shownButtons(e).at(backward ? -1 : 0) : e);
// Tab goes along a row of buttons as the browser goes; out of it, by the core's order.
function alongGroup(event, name) {
  const group = name === 'Tab' && !event.ctrlKey && !event.altKey && rowOfButtons(event.target);
  if (!group) return false;
  const buttons = shownButtons(group);
  const at = buttons.indexOf(event.target);
  return at >= 0 && (event.shiftKey ? at > 0 : at < buttons.length - 1);
}

// What the browser does for the program: it opens pages and links (platform/browser.cpp).
const browser = {
  openPage(address) {
    try {
      window.open(address, '_blank', 'noopener');
      return true;
    } catch {
      return false; // an address it can't read
    }
  },
  // An address the browser hands to the system (a messenger's); none it can't read.
  navigate(target) {
    try {
      location.href = new URL(target).href;
      return true;
    } catch {
      return false;
    }
  },
};

const tools = quoteTools(page, { text: callText, call }, { read: host.read, write: host.write });
const boards = boardTools(page, { text: callText, call },
  (name, company) => press(name, 'parvelo_board_press', company ? 1 : 0));

// What follows the window's client area in each layout: on a phone, the types' buttons right
// after the presets and the configuration under the figures; on a desktop, both under the
// window, beside the quote's tools.
function place(desktop) {
  const around = $('around');
  if (desktop) around.append($('boards'), $('configuration'));
  else $('summary').before($('boards')), $('summary').after($('configuration'));
}

// Both layouts are the style sheet's; the page says which one is drawn, and the core
// places what follows the client area's shape.
function arrange(desktop) {
  document.body.classList.toggle('desktop', desktop);
  document.body.classList.toggle('hand', !desktop);
  place(desktop);
  call('parvelo_relayout');
  if (shown) requestAnimationFrame(watchBar);
}

// What the page shows of the link bar's holder, told to the core whenever it changes; the
// core decides what runs meanwhile. The holder is another one in each layout, found with
// the next frame, which lays the page out anyway: asked now, it would cost a layout of its
// own before the first estimate.
let barObserver = null;
let barInView = true;
let barSeen = true;
function tellBar() {
  const seen = barInView && !document.hidden;
  if (seen !== barSeen) call('parvelo_link_bar_in_sight', (barSeen = seen));
}
function watchBar() {
  barObserver?.disconnect();
  const holder = elements.get(page.bar)?.offsetParent;
  if (!holder || !window.IntersectionObserver) return;
  barObserver = new IntersectionObserver((entries) => {
    barInView = entries[entries.length - 1].isIntersecting;
    tellBar();
  });
  barObserver.observe(holder);
}

function keyDown(event) {
  if (event.isComposing || event.keyCode === 229) return; // the input method's own keys
  document.body.classList.add('keys');
  const name = keyName(event);
  if (alongGroup(event, name)) return;
  // The window's keys, and the quote's (its tools and dialogs): the core's rules, which may
  // ask for the focused control to be pressed.
  // The types' dialog is the browser's own: its keys go round it as any dialog's do.
  if (event.target.closest?.('#boards-dialog')) return;
  const quote = !!event.target.closest?.('dialog') || !!quoteRow(event.target);
  const inWindow = event.target === document.body || !!event.target.closest?.('#window');
  if (!inWindow && !quote) return;
  byKeyboard = true;
  backward = name === 'Tab' && event.shiftKey;
  try {
    const answer = call('parvelo_key', page.keys.indexOf(name), event.shiftKey, event.ctrlKey, event.altKey);
    if (answer) event.preventDefault();
    if (answer === pressIt) event.target.click();
  } finally {
    byKeyboard = false;
    backward = false;
  }
}

let refused = null; // where the last press went no further
function mouseDown(event) {
  if (event.button !== 0 || !core) return;
  const control = event.target.closest('[data-control]');
  if (!control && !event.target.closest('#client, #hand')) return;
  const name = control?.dataset.control ?? '';
  // A press that goes no further (on a desktop window's caption) gives no click either.
  refused = call('parvelo_press', name, event.detail > 1) ? null : event.target;
  if (refused) event.preventDefault();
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
  if (refused && refused === event.target) event.preventDefault();
  const button = event.target.closest('button[data-control]');
  if (button) press(button.dataset.control);
}

// A button pressed before the program has opened its window is pressed once it has: on a
// slow phone a tap is never lost. `entry`: a preset's or a board type's (and whose).
let pending = null;
function press(name, entry = 'parvelo_click', ...more) {
  if (!shown) {
    pending = [name, entry, ...more];
    return;
  }
  const applied = call(entry, name, ...more);
  if (!applied) return;
  tools.clicked((applied & keepsPrices) !== 0);
  // Brought into sight with the next frame, which lays the page out anyway: scrolling now
  // would lay it out once more, within the tap.
  if (applied & figuresIntoSight)
    requestAnimationFrame(() => $('summary').scrollIntoView({ block: 'nearest' }));
}

function trackPointer(event) {
  pointer =
    event.pointerType === 'mouse' ? { x: Math.round(event.pageX), y: Math.round(event.pageY) } : null;
}

// The window is on the page already; the program opens it once loaded.
async function start() {
  for (const name of page.controls) {
    if ($(`c-${name}`)) elements.set(name, $(`c-${name}`));
    if ($(`o-${name}`)) outputs.set(name, $(`o-${name}`));
  }
  for (const key of page.headline) headline.set(key, $(`h-${key}`));
  for (const name of page.around) elements.set(name, $(name));
  tools.build();
  boards.build();
  // However a dialog closes, the focus goes back to what opened it.
  for (const name of page.dialogs) $(name)?.addEventListener('close', () => call('parvelo_dialog_closed'));
  arrange(desktopScreen.matches);
  desktopScreen.addEventListener('change', () => arrange(desktopScreen.matches));
  document.addEventListener('keydown', keyDown);
  document.addEventListener('mousedown', mouseDown);
  document.addEventListener('click', click);
  addEventListener('pointermove', trackPointer, { passive: true });
  addEventListener('pointerdown', trackPointer, { passive: true });
  addEventListener('pointerdown', () => document.body.classList.remove('keys'), { passive: true });
  document.documentElement.addEventListener('mouseleave', () => (pointer = null));
  addEventListener('blur', () => call('parvelo_deactivated'));
  addEventListener('focus', () => call('parvelo_activated'));
  slow = !desktopScreen.matches;
  await breathe();
  const compiling = performance.now();
  const code = compile();
  slow ||= performance.now() - compiling > slowCompile;
  let failed;
  const unloaded = new Promise((_, reject) => (failed = reject));
  const program = await Promise.race([unloaded, createParvelo({
    page: host,
    browser,
    instantiateWasm(imports, receive) {
      breathe().then(() => receive(new WebAssembly.Instance(code, imports))).catch(failed);
      return {};
    },
  })]);
  await breathe();
  core = program; // input goes to the program from here on
  call('parvelo_prepare');
  await breathe();
  // The prices kept, and a quote's link shown, by the time the window is shown.
  tools.opened();
  boards.opened();
  await breathe();
  // Shown with a frame: the focus it starts with lays the page out, which the frame does
  // anyway, and which would otherwise come before the first estimate.
  await new Promise((resolve) => requestAnimationFrame(resolve));
  call('parvelo_show');
  shown = true;
  requestAnimationFrame(watchBar);
  document.addEventListener('visibilitychange', tellBar);
  if (pending) press(...pending);
  // The company's list once the window works: nothing asked for competes with the first
  // estimate.
  boards.company();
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
