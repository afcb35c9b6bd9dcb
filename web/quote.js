// Handing a quote over: the address carries it, a picture and a text of it go into a chat,
// and the seller's prices stay on the phone. What a quote holds, and which links may be
// read, the core decides; this draws, stores and hands over.
const store = 'parvelo-prices';
const longestPrice = 24; // no typed price is longer

// `core.text(entry, ...args)` calls the core for a text; `fields` reads and writes the
// window's fields as the user does.
export function quoteTools(page, core, fields) {
  const texts = page.texts;
  const prices = page.fields.filter((f) => f.price).map((f) => f.key);
  let preset = ''; // the button of the last estimate
  const $ = (id) => document.getElementById(id);
  const note = (text) => ($('note').textContent = text);

  // Storage may be refused (a private window) or full: the page goes on without it.
  function rememberPrices() {
    try {
      localStorage.setItem(store, JSON.stringify(Object.fromEntries(prices.map((k) => [k, fields.read(k)]))));
    } catch {}
  }
  function restorePrices() {
    let kept;
    try {
      kept = JSON.parse(localStorage.getItem(store) ?? '{}');
    } catch {
      return;
    }
    for (const key of prices) {
      const text = kept?.[key];
      if (typeof text === 'string' && text.length <= longestPrice) fields.write(key, text);
    }
  }
  function forgetPrices() {
    try {
      localStorage.removeItem(store);
    } catch {}
    for (const key of prices) fields.write(key, '');
    note(texts.forgotten);
  }

  // After a click: a preset's estimate is put in the address, replacing the last one, and
  // the seller's prices are kept (not those of a link opened, which may be another's).
  // Whether it was a preset's.
  function clicked(button, typed = true) {
    const link = core.text('parvelo_quote_link', button);
    if (!link) return false;
    preset = button;
    history.replaceState(history.state, '', `#${link}`);
    if (typed) rememberPrices();
    note('');
    return true;
  }

  function today() {
    const d = new Date();
    return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
  }
  const quoteText = () => core.text('parvelo_quote_text', preset, today());

  // The quote drawn as a picture, sharp on the phone's pixels: its first line as a title.
  function drawQuote(text) {
    const lines = text.trimEnd().split('\n');
    const scale = Math.max(2, Math.ceil(devicePixelRatio || 1));
    const width = 360, line = 30, margin = 18;
    const canvas = document.createElement('canvas');
    canvas.width = width * scale;
    canvas.height = (lines.length * line + 2 * margin) * scale;
    const g = canvas.getContext('2d');
    g.scale(scale, scale);
    g.fillStyle = '#ffffff';
    g.fillRect(0, 0, width, lines.length * line + 2 * margin);
    g.textBaseline = 'middle';
    const font = getComputedStyle(document.documentElement).fontFamily;
    for (const [i, text] of lines.entries()) {
      g.fillStyle = i === 0 ? '#0a246a' : '#000000';
      g.font = `${i === 0 ? 22 : 17}px ${font}`;
      g.fillText(text, margin, margin + line * i + line / 2, width - 2 * margin);
    }
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  }

  let picture = null; // the object URL shown
  async function share() {
    if (!preset) return note(texts.first);
    const text = quoteText();
    const blob = await drawQuote(text);
    const dialog = $('quote');
    if (picture) URL.revokeObjectURL(picture);
    picture = URL.createObjectURL(blob);
    $('quote-picture').src = picture;
    const file = new File([blob], `报价-${today()}.png`, { type: 'image/png' });
    const send = $('quote-send');
    send.hidden = !navigator.canShare?.({ files: [file] });
    send.onclick = () => navigator.share({ files: [file], text }).catch(() => {});
    if (!dialog.open) dialog.showModal();
  }

  async function copy() {
    if (!preset) return note(texts.first);
    const text = quoteText();
    try {
      await navigator.clipboard.writeText(text);
      note(texts.copied);
    } catch {
      // No clipboard for the page (an address not secure): the text, selected, to copy.
      const box = $('quote-text');
      box.hidden = false;
      box.value = text;
      box.select();
    }
  }

  // The buttons are on the page already, with their texts.
  function build() {
    $('share').addEventListener('click', share);
    $('summary-share').addEventListener('click', share);
    $('copy').addEventListener('click', copy);
    $('quote-copy').addEventListener('click', copy);
    $('forget').addEventListener('click', forgetPrices);
    $('quote-close').addEventListener('click', () => $('quote').close());
  }

  // Once the window is open: the prices kept, then the quote of the address, if any.
  function opened() {
    restorePrices();
    if (location.hash.length > 1) {
      const button = core.text('parvelo_open_quote', location.hash);
      if (button) clicked(button, false);
    }
  }

  return { build, opened, clicked };
}
