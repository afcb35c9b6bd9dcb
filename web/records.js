// The quotes handed over, kept on the device: listed newest first, opened again, copied into
// a new quote, deleted, and moved to another device as a file. What a kept quote holds, how
// lists merge and what a file may hold, the core decides; this stores, lists and hands over.
const quotesStore = 'parvelo-quotes';
const largestFile = 4 * 1024 * 1024; // more than a thousand quotes of the longest

// A file saved from the page, as the browser downloads one.
export function download(name, text, type) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// `core.text(entry, ...args)` calls the core for a text; `showDialog(id, opener)` shows a
// dialog; `opened(quote, asNew)` makes a kept quote the one held, the same or as a new one.
export function quoteRecords(page, core, showDialog, opened) {
  const texts = page.texts;
  const rowControls = page.quote.filter((row) => row.group === 'row');
  const $ = (id) => document.getElementById(id);
  let kept = load();
  let refused = false; // storage said no once: said once, and the page goes on

  function load() {
    try {
      return (localStorage.getItem(quotesStore) ?? '').split('\n').filter(Boolean);
    } catch {
      return [];
    }
  }
  function save(note) {
    try {
      localStorage.setItem(quotesStore, kept.join('\n'));
    } catch {
      if (!refused) note(texts.notKept);
      refused = true;
    }
  }

  // A quote handed over is kept, replacing the one of its number.
  function keep(record, note) {
    if (!record) return;
    kept = core.text('parvelo_records_merge', kept.join('\n'), record).split('\n').filter(Boolean);
    save(note);
  }

  const say = (text) => ($('records-note').textContent = text);

  // A row's buttons, as the quote's table names them: open, copy as a new quote, delete.
  function rowButton(row, item, action) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = row.text;
    b.dataset.quote = row.name;
    b.dataset.item = String(item);
    b.addEventListener('click', action);
    return b;
  }

  // Every text set as text, never as markup.
  function list() {
    const quotes = JSON.parse(core.text('parvelo_records_list', kept.join('\n')));
    $('records-empty').hidden = quotes.length > 0;
    $('records-list').replaceChildren(...quotes.map((quote, i) => {
      const item = document.createElement('li');
      const what = document.createElement('p');
      what.textContent = `${quote.number} · ${quote.date} · ${quote.customer || texts.noCustomer} · ${quote.total} ${texts.yuan}`;
      const actions = document.createElement('div');
      actions.className = 'actions';
      const does = { 'record-open': () => open(i, false), 'record-again': () => open(i, true),
        'record-delete': () => remove(i, quote.number) };
      actions.append(...rowControls.map((row) => rowButton(row, i, does[row.name])));
      item.append(what, actions);
      return item;
    }));
    return quotes;
  }

  function open(i, asNew) {
    const quote = JSON.parse(core.text('parvelo_records_list', kept[i]))[0];
    $('records-dialog').close();
    opened(kept[i], quote, asNew);
  }

  function remove(i, number) {
    kept.splice(i, 1);
    save(say);
    list();
    say(`${texts.deleted}${number}`);
  }

  async function importFile(event) {
    const file = event.target.files?.[0];
    event.target.value = '';
    if (!file) return;
    const read = file.size > largestFile
      ? { records: '', error: texts.tooLarge }
      : JSON.parse(core.text('parvelo_records_read_backup', await file.text()));
    if (read.error) return say(read.error);
    const records = read.records.split('\n').filter(Boolean);
    kept = core.text('parvelo_records_merge', kept.join('\n'), records.join('\n')).split('\n').filter(Boolean);
    save(say);
    list();
    say(`${texts.imported}${records.length}`);
  }

  function show(event) {
    say('');
    list();
    showDialog('records-dialog', event.currentTarget);
  }

  function build() {
    $('records').addEventListener('click', show);
    $('records-close').addEventListener('click', () => $('records-dialog').close());
    // The table's byte order mark, which WPS and Excel read its Chinese by, is the core's;
    // the decoder that hands its text over drops it, so it is put back.
    $('export-csv').addEventListener('click', () => download(page.files.table,
      `\uFEFF${core.text('parvelo_records_csv', kept.join('\n')).replace(/^\uFEFF/, '')}`, 'text/csv;charset=utf-8'));
    $('export-backup').addEventListener('click', () =>
      download(page.files.backup, core.text('parvelo_records_backup', kept.join('\n')), 'text/plain;charset=utf-8'));
    $('import-file').addEventListener('change', importFile);
  }

  return { build, keep };
}
