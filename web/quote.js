// Handing a quote over: the address carries the customer's quote, a picture and a text of it
// go into a chat, and the seller's prices stay on the phone. What a quote holds, whether
// there is one to hand over, and which links may be read, the core decides; this draws,
// stores and hands over.
import { quoteRecords } from './records.js';

const store = 'parvelo-prices';
const sellerStore = 'parvelo-seller'; // the seller's own header, typed once
const numberStore = 'parvelo-numbers'; // the last quote number given, and its day
const sellerParts = ['company', 'contact', 'phone', 'days', 'tax'];

// `core.text(entry, ...args)` calls the core for a text; `fields` reads and writes the
// window's fields as the user does.
export function quoteTools(page, core, fields) {
  const texts = page.texts;
  const prices = page.fields.filter((f) => f.price).map((f) => f.key);
  const $ = (id) => document.getElementById(id);

  // A message stands beside the control that caused it: in the dialog, under the figures,
  // or under the tools; the others are cleared.
  function say(control, text) {
    const near = control?.closest?.('#quote') ? 'quote-note'
      : control?.closest?.('#summary') ? 'summary-note' : 'note';
    for (const id of ['quote-note', 'summary-note', 'note']) $(id).textContent = id === near ? text : '';
  }

  // Texts kept on the device by name, under `key`: storage may be refused (a private
  // window) or full, and what was kept may be damaged; the page goes on without them.
  function remember(key, names, read) {
    try {
      localStorage.setItem(key, JSON.stringify(Object.fromEntries(names.map((n) => [n, read(n)]))));
    } catch {}
  }
  function restore(key, names, write, longest) {
    let kept;
    try {
      kept = JSON.parse(localStorage.getItem(key) ?? '{}');
    } catch {
      return;
    }
    for (const name of names) {
      const text = kept?.[name];
      if (typeof text === 'string' && text.length <= longest) write(name, text);
    }
  }
  const rememberPrices = () => remember(store, prices, fields.read);
  // What is read back is no longer than the core lets a price or a header's text be. A price
  // typed before the program started is the seller's latest word: it stays.
  const restorePrices = () => restore(store, prices, (key, text) => {
    if (fields.read(key) === '') fields.write(key, text);
  }, page.kept.price);
  const rememberSeller = () => remember(sellerStore, sellerParts, (part) => $(`q-${part}`).value);
  const restoreSeller = () =>
    restore(sellerStore, sellerParts, (part, text) => ($(`q-${part}`).value = text), page.kept.header);
  function forgetPrices(event) {
    try {
      localStorage.removeItem(store);
    } catch {}
    core.call('parvelo_clear_prices');
    showState();
    say(event.currentTarget, texts.forgotten);
  }

  // The phone's own day, written as the core writes dates.
  function today() {
    const d = new Date();
    return core.text('parvelo_date', d.getFullYear(), d.getMonth() + 1, d.getDate());
  }

  // A quote handed over gets the day's next number, once; a new estimate is a new quote.
  let number = '';
  function numbered(date) {
    if (number) return number;
    let kept = null;
    try {
      kept = JSON.parse(localStorage.getItem(numberStore) ?? 'null');
    } catch {}
    const running = kept?.date === date && Number.isInteger(kept.last) ? kept.last + 1 : 1;
    try {
      localStorage.setItem(numberStore, JSON.stringify({ date, last: running }));
    } catch {}
    number = core.text('parvelo_quote_number', date, String(running));
    return number;
  }

  // The header as a link writes it, each text percent-encoded.
  function header(date) {
    const parts = { company: $('q-company').value, contact: $('q-contact').value, phone: $('q-phone').value,
      customer: $('q-customer').value, number: numbered(date), date, tax: $('q-tax').value, remarks: $('q-remarks').value };
    return Object.entries(parts).filter(([, v]) => v).map(([k, v]) => {
      try {
        return `${k}=${encodeURIComponent(v)}`;
      } catch {
        return ''; // a lone surrogate: no text to carry
      }
    }).join('&');
  }

  // The quote as the customer receives it, under its header: the address carries it too.
  // Handed over (`keep`), the device keeps it: a keep reads every kept quote again, so it
  // comes with a hand-over, never with a redraw while typing.
  function quote(what, keep = false) {
    const date = today();
    const parts = header(date);
    const days = $('q-days').value;
    history.replaceState(history.state, '', `#${core.text('parvelo_quote_link', parts, days)}`);
    if (keep) {
      records.keep(core.text('parvelo_quote_record', parts, days),
        (text) => say($('quote').open ? $('quote-note') : null, text));
    }
    const text = core.text(what, parts, days);
    return what === 'parvelo_quote_document' ? JSON.parse(text) : text;
  }

  // The seller's own view, as the core makes it: the margin of the quote held, a warning
  // when the price is below the cost, and a word when the inputs no longer are the figures'.
  // Never drawn into a quote.
  function showState() {
    // Before the program has started there is no quote yet.
    const text = core.text('parvelo_seller_view');
    const view = text ? JSON.parse(text)
      : { state: 'none', margin: '', below: false, warning: '', line: '', why: texts.first };
    $('h-margin').value = view.margin;
    $('summary').classList.toggle('stale', view.state === 'stale');
    $('summary').classList.toggle('below', view.below);
    $('summary-note').textContent = view.warning;
    $('seller').textContent = view.line;
    showConfiguration(view.configuration ?? []);
    return view;
  }

  // The screen's configuration, for the seller: every line the core gave, none while there is
  // no current quote.
  function showConfiguration(lines) {
    const list = $('configuration').querySelector('dl');
    list.replaceChildren(...lines.flatMap(({ label, value }) => {
      const term = document.createElement('dt');
      const detail = document.createElement('dd');
      term.textContent = label;
      detail.textContent = value;
      return [term, detail];
    }));
    $('configuration').hidden = lines.length === 0;
  }

  // After a preset's estimate: a new quote, put in the address, replacing the last one; the
  // prices kept where the core says so.
  function clicked(keepPrices) {
    number = '';
    history.replaceState(history.state, '', `#${core.text('parvelo_quote_link', '', '')}`);
    if (keepPrices) rememberPrices();
    say(null, '');
    showState();
  }

  // Whether there is a quote to hand over; where there is none, the control says why.
  function ready(control) {
    const { why } = showState();
    if (why) say(control, why);
    return !why;
  }

  // A line's text as the plain text writes it.
  const lineText = (line) => (line.label ? `${line.label}：${line.value}` : line.value);

  // The customer's quote drawn as a picture, sharp on the phone's pixels: the title on top,
  // the total largest, the total in words wrapped to the width.
  const look = {
    title: { size: 26, gap: 48, weight: 700, colour: '#0a246a' },
    party: { size: 16, gap: 26, weight: 400, colour: '#000000' },
    detail: { size: 14, gap: 24, weight: 400, colour: '#555555' }, // the smallest: 12 CSS px shown
    line: { size: 17, gap: 30, weight: 400, colour: '#000000' },
    total: { size: 28, gap: 50, weight: 700, colour: '#b00000' },
    words: { size: 15, gap: 24, weight: 400, colour: '#000000' },
    note: { size: 15, gap: 24, weight: 400, colour: '#000000' },
  };
  function wrap(g, text, width) {
    const lines = [''];
    for (const c of text) {
      if (g.measureText(lines.at(-1) + c).width > width) lines.push('');
      lines[lines.length - 1] += c;
    }
    return lines;
  }
  function drawQuote(document) {
    const width = 360, margin = 20;
    const scale = Math.max(2, Math.ceil(devicePixelRatio || 1));
    const canvas = window.document.createElement('canvas');
    const g = canvas.getContext('2d');
    const face = getComputedStyle(window.document.documentElement).fontFamily;
    const rows = [];
    for (const line of document) {
      const style = look[line.role] ?? look.line;
      g.font = `${style.weight} ${style.size}px ${face}`;
      for (const text of wrap(g, lineText(line), width - 2 * margin)) rows.push({ text, style, role: line.role });
    }
    const height = rows.reduce((h, r) => h + r.style.gap, 2 * margin);
    canvas.width = width * scale;
    canvas.height = height * scale;
    g.scale(scale, scale);
    g.fillStyle = '#ffffff';
    g.fillRect(0, 0, width, height);
    g.textBaseline = 'middle';
    let y = margin;
    for (const { text, style, role } of rows) {
      g.font = `${style.weight} ${style.size}px ${face}`;
      g.fillStyle = style.colour;
      g.textAlign = role === 'title' ? 'center' : 'left';
      g.fillText(text, role === 'title' ? width / 2 : margin, y + style.gap / 2);
      y += style.gap;
    }
    return new Promise((resolve) => canvas.toBlob((blob) => resolve({ blob, aspect: width / height }), 'image/png'));
  }

  // The document as the page shows it: every text set as text, never as markup.
  function showDocument(holder, document) {
    holder.replaceChildren(...document.map((line) => {
      const row = window.document.createElement(line.role === 'title' ? 'h2' : 'p');
      row.dataset.role = line.role;
      const label = window.document.createElement('span');
      const value = window.document.createElement('span');
      label.textContent = line.label ? `${line.label}：` : '';
      value.textContent = line.value;
      row.append(label, value);
      return row;
    }));
  }

  let picture = null; // the object URL shown
  let file = null; // the picture, to send
  async function drawn(keep = false) {
    const { blob, aspect } = await drawQuote(quote('parvelo_quote_document', keep));
    if (picture) URL.revokeObjectURL(picture);
    picture = URL.createObjectURL(blob);
    $('quote-picture').src = picture;
    $('quote-picture').style.setProperty('--aspect', String(aspect));
    file = new File([blob], core.text('parvelo_picture_file', number || today()), { type: 'image/png' });
  }

  async function share(event) {
    const control = event.currentTarget;
    if (!ready(control)) return;
    await drawn(true);
    $('quote-text').hidden = true;
    say(null, '');
    showDialog('quote', control);
  }

  // Typed beside the picture: the picture follows, at most once a frame, and once more for
  // what was typed while it was drawn; the seller's own is kept.
  let drawing = false;
  let typedSince = false;
  function typedHeader(event) {
    if (sellerParts.includes(event.target.id.slice(2))) rememberSeller();
    if (!$('quote').open || core.text('parvelo_quote_state') !== 'current') return;
    typedSince = true;
    if (drawing) return;
    drawing = true;
    requestAnimationFrame(async function frame() {
      typedSince = false;
      await drawn();
      if (typedSince) requestAnimationFrame(frame);
      else drawing = false;
    });
  }

  // The printed page: the document alone on A4, by the browser's own print (and its PDF).
  function print(event) {
    if (!ready(event.currentTarget)) return;
    showDocument($('print'), quote('parvelo_quote_document', true));
    window.print();
  }

  async function copy(event) {
    const control = event.currentTarget;
    if (!ready(control)) return;
    const text = quote('parvelo_quote_text', true);
    try {
      await navigator.clipboard.writeText(text);
      say(control, texts.copied);
    } catch {
      // No clipboard for the page (an address not secure): the text, selected, in the
      // dialog, in sight wherever the button was.
      const box = $('quote-text');
      box.hidden = false;
      box.value = text;
      showDialog('quote', control);
      box.focus();
      box.select();
      say(box, texts.select);
    }
  }

  // A dialog shown, and the core told what opened it, where the focus goes back.
  function showDialog(id, opener) {
    const dialog = $(id);
    if (dialog.open) return;
    dialog.showModal();
    core.call('parvelo_dialog_opened', page.dialogs.indexOf(id), opener?.id ?? '');
  }

  // Whether the system takes a picture to send, as the browser says; the core says which
  // controls show then.
  function sharing() {
    let shares = false;
    try {
      shares = !!navigator.canShare?.({ files: [new File([''], 'quote.png', { type: 'image/png' })] });
    } catch {}
    const changed = JSON.parse(core.text('parvelo_shares_files', shares ? 1 : 0) || '{}');
    for (const [name, shown] of Object.entries(changed))
      document.querySelector(`[data-quote-row="${CSS.escape(name)}"]`).hidden = !shown;
  }

  // A kept quote made the one held again: as it was, to hand over again under its number; or
  // as a new quote, for another customer.
  const records = quoteRecords(page, core, showDialog, (record, kept, asNew) => {
    if (!core.text('parvelo_record_open', record)) return;
    number = asNew ? '' : kept.number;
    $('q-customer').value = asNew ? '' : kept.customer;
    $('q-remarks').value = asNew ? '' : kept.remarks;
    history.replaceState(history.state, '', `#${core.text('parvelo_quote_link', '', '')}`);
    say(null, '');
    showState();
    if (asNew) $('summary').scrollIntoView({ block: 'nearest' });
    else share({ currentTarget: $('records') });
  });

  // The buttons are on the page already, with their texts.
  function build() {
    records.build();
    $('share').addEventListener('click', share);
    $('summary-share').addEventListener('click', share);
    $('copy').addEventListener('click', copy);
    $('quote-copy').addEventListener('click', copy);
    $('forget').addEventListener('click', forgetPrices);
    $('quote-close').addEventListener('click', () => $('quote').close());
    $('open-calculator').addEventListener('click', openCalculator);
    $('quote-print').addEventListener('click', print);
    $('quote-send').addEventListener('click', () => {
      if (file) navigator.share({ files: [file], text: quote('parvelo_quote_text') }).catch(() => {});
    });
    $('quote').addEventListener('input', typedHeader);
    // Closed, the quote is kept with what was typed beside it.
    $('quote').addEventListener('close', () => {
      if (core.text('parvelo_quote_state') === 'current') quote('parvelo_quote_text', true);
    });
    $('quote').addEventListener('change', typedHeader);
    document.addEventListener('input', showState);
  }

  // A quote's link shows the customer's document alone, computed on what the link carries.
  function showReceived() {
    if (location.hash.length <= 1) return;
    const document = core.text('parvelo_received_document', location.hash, today());
    if (!document) return;
    showDocument($('received-document'), JSON.parse(document));
    $('received').hidden = false;
    window.document.body.classList.add('received');
  }
  function openCalculator() {
    core.text('parvelo_open_calculator', location.hash);
    history.replaceState(history.state, '', location.pathname + location.search);
    $('received').hidden = true;
    document.body.classList.remove('received');
    scrollTo(0, 0);
  }

  // Once the window is open: the prices kept, then the quote of the address, if any, which
  // the kept prices never touch.
  function opened() {
    sharing();
    restorePrices();
    restoreSeller();
    showReceived();
  }

  return { build, opened, clicked };
}
