// The board types beside the fifteen presets: the company's list served with the page, the
// seller's own kept on the device, each a button; the form that defines one, the file that
// moves them. What a type may hold, which field is wrong and why, how lists merge and what
// a press computes, the core decides; this draws, stores and reads files.
import { download } from './records.js';

const ownStore = 'parvelo-boards';
const damagedStore = 'parvelo-boards-unreadable'; // a kept list the core could not read
const companyFile = 'boards.json';
const largestList = 1024 * 1024; // as the core takes

// `core.text(entry, ...args)` calls the core for a text; `press(name)` presses a type's
// button as the page presses the presets'.
export function boardTools(page, core, press) {
  const texts = page.texts;
  const $ = (id) => document.getElementById(id);
  let refused = false; // storage said no once: said once, and the page goes on
  let keepNothing = false; // a list that could not be read nor set aside stays as it is

  const say = (text) => ($('boards-note').textContent = text);

  function save() {
    if (keepNothing) return;
    try {
      localStorage.setItem(ownStore, core.text('parvelo_boards_file'));
    } catch {
      if (!refused) say(texts.boardsNotKept);
      refused = true;
    }
  }

  // The seller's own as the device kept them. One the core cannot read is set aside as it
  // was, under a name of its own, never written over, and said; where it cannot be set
  // aside, nothing is kept this visit, so that it stays.
  function load() {
    let kept = null;
    try {
      kept = localStorage.getItem(ownStore);
    } catch {}
    if (!kept) return;
    if (!core.text('parvelo_boards_own', kept)) return;
    $('note').textContent = texts.boardsDamaged;
    try {
      let aside = damagedStore;
      for (let n = 2; localStorage.getItem(aside) !== null; ++n) aside = `${damagedStore}-${n}`;
      localStorage.setItem(aside, kept);
      localStorage.removeItem(ownStore);
    } catch {
      keepNothing = true;
    }
  }

  // The company's list, from the page's own origin: none served is no list; one that is no
  // list is said.
  async function company() {
    let file;
    try {
      const answer = await fetch(companyFile, { cache: 'no-cache' });
      if (!answer.ok) return;
      file = await answer.text();
    } catch {
      return; // offline, with no copy kept
    }
    const error = core.text('parvelo_boards_company', file);
    if (error) $('note').textContent = `${texts.companyNotRead}${error}`;
    draw();
  }

  function typeButton(name) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'type';
    button.dataset.board = name;
    button.textContent = name;
    return button;
  }

  // The buttons after the presets, and the dialog's list.
  function draw() {
    const { company, own } = JSON.parse(core.text('parvelo_boards') || '{"company":[],"own":[]}');
    const companyList = $('company-boards');
    companyList.hidden = company.length === 0;
    companyList.querySelector('.list').replaceChildren(...company.map(typeButton));
    // The facts of a preset's board are the preset's, no button of their own.
    $('own-boards').querySelector('.list').replaceChildren(
      ...own.filter((type) => !type.preset).map((type) => typeButton(type.name)));
    $('boards-empty').hidden = own.length > 0;
    $('boards-list').replaceChildren(...own.map((type) => {
      const item = document.createElement('li');
      const name = document.createElement('span');
      name.textContent = type.preset ? `${type.name}${texts.presetFacts}` : type.name;
      const edit = document.createElement('button');
      edit.type = 'button';
      edit.textContent = texts.boardEdit;
      edit.setAttribute('aria-label', `${texts.boardEdit} ${type.name}`);
      edit.addEventListener('click', () => fill(type.texts));
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.textContent = texts.boardDelete;
      remove.setAttribute('aria-label', `${texts.boardDelete} ${type.name}`);
      remove.addEventListener('click', () => forget(type.name));
      item.append(name, edit, remove);
      return item;
    }));
  }

  // The form: each field's box and the message beside it.
  const box = (field) => $(`b-${field}`);
  const note = (field) => $(`b-${field}-note`);
  function clearNotes() {
    for (const field of page.boardFields) {
      note(field).textContent = '';
      box(field).removeAttribute('aria-invalid');
    }
  }
  function fill(values) {
    clearNotes();
    for (const field of page.boardFields) box(field).value = values[field] ?? '';
    say('');
    box('name').focus();
  }

  function keep() {
    clearNotes();
    const typed = Object.fromEntries(page.boardFields.map((field) => [field, box(field).value]));
    const answer = JSON.parse(core.text('parvelo_board_keep', JSON.stringify(typed)));
    if (!answer.kept) {
      for (const { field, message } of answer.errors) {
        note(field).textContent = message;
        box(field).setAttribute('aria-invalid', 'true');
      }
      box(answer.errors[0]?.field ?? 'name').focus();
      say(texts.boardFix);
      return;
    }
    // Saved under another name, the type edited stays as it was.
    save();
    draw();
    if (!refused) say(`${texts.boardSaved}${typed.name.trim()}`);
  }

  function forget(name) {
    core.call('parvelo_board_forget', name);
    save();
    draw();
    if (!refused) say(`${texts.boardDeleted}${name}`);
  }

  // A file picked: a damaged or foreign one changes nothing and says why; a type of a name
  // kept is replaced only when the seller says so.
  async function importFile(event) {
    const file = event.target.files?.[0];
    event.target.value = '';
    if (!file) return;
    // A file larger than any list is read no further than the core needs to refuse it.
    const read = JSON.parse(core.text('parvelo_boards_read_import', await file.slice(0, largestList + 1).text()));
    if (read.error) return say(read.error);
    const replace = read.asks.length > 0 &&
      confirm(`${texts.boardsReplace}${read.asks.join('、')}。${texts.boardsReplaceHow}`);
    const error = core.text('parvelo_boards_take_import', replace ? 1 : 0);
    if (error) return say(error);
    save();
    draw();
    if (!refused) say(`${texts.boardsImported}${read.count}`);
  }

  // The buttons are on the page already; the types come once the program runs.
  function build() {
    $('boards').addEventListener('click', (event) => {
      const type = event.target.closest('button[data-board]');
      if (type) press(type.dataset.board, !!type.closest('#company-boards'));
    });
    $('boards-open').addEventListener('click', (event) => {
      say('');
      $('boards-dialog').showModal();
    });
    $('board-save').addEventListener('click', keep);
    // Enter goes on to the next box, as a phone's keypad says; in the last, it saves.
    $('board-form').addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      const boxes = page.boardFields.map(box);
      const next = boxes[boxes.indexOf(event.target) + 1];
      if (next) next.focus();
      else keep();
    });
    $('board-new').addEventListener('click', () => fill({}));
    $('boards-export').addEventListener('click', () =>
      download(companyFile, core.text('parvelo_boards_file'), 'application/json'));
    $('boards-import').addEventListener('change', importFile);
    $('boards-close').addEventListener('click', () => $('boards-dialog').close());
  }

  function opened() {
    load();
    draw();
  }

  return { build, opened, company };
}
