// What a seller with a phone sees, measured in the page; the same in every engine's suite.
// Each function runs in the page and returns a plain value.

// Where the page stands: how far it is scrolled, whether the focus is drawn, and each
// headline figure with whether it is wholly on the screen.
export function inSight() {
  const onScreen = (e) => {
    const r = e.getBoundingClientRect();
    return r.width > 0 && r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
  };
  return {
    scrolled: scrollY,
    ring: (() => {
      const focused = document.activeElement;
      return !!focused && focused !== document.body && getComputedStyle(focused).outlineStyle !== 'none';
    })(),
    headline: JSON.parse(document.getElementById('description').textContent).headline
      .map((key) => document.getElementById(`h-${key}`)).map((o) => [o.value, onScreen(o)]),
  };
}

// Results whose text is not all in sight: cut by their box, or by the screen's edge.
export function resultsCut() {
  const cut = [];
  for (const box of document.querySelectorAll('#hand .result, #summary output')) {
    if (!box.textContent) continue;
    const outer = box.getBoundingClientRect();
    const range = document.createRange();
    range.selectNodeContents(box);
    for (const r of range.getClientRects()) {
      if (r.left < Math.max(outer.left, 0) - 0.5 || r.right > Math.min(outer.right, innerWidth) + 0.5 ||
          r.top < outer.top - 0.5 || r.bottom > outer.bottom + 0.5 || box.scrollWidth > box.clientWidth + 1)
        cut.push(`${box.id || box.getAttribute('aria-label')} "${box.textContent}"`);
    }
  }
  return [...new Set(cut)];
}

// Captions of the hand layout broken inside a word or a number: a button's anywhere but at
// a space (between two letters, ideographs or digits, a number's point among them), a
// sentence's inside a number or a Latin word. "caption: before|after".
export function captionsBrokenInWords() {
  const broken = [];
  for (const [selector, word] of [['#hand .button', /[\p{L}\p{N}.]/u], ['#hand .label, #hand .caption', /[A-Za-z0-9.]/]]) {
    for (const box of document.querySelectorAll(selector)) {
      if (!box.getClientRects().length) continue;
      for (const node of box.childNodes) {
        if (node.nodeType !== Node.TEXT_NODE) continue;
        const text = node.textContent;
        const range = document.createRange();
        let lastTop = null;
        for (let i = 0; i < text.length; ++i) {
          range.setStart(node, i);
          range.setEnd(node, i + 1);
          const r = range.getClientRects()[0];
          if (!r || /\s/.test(text[i])) continue;
          if (lastTop !== null && r.top > lastTop + 2 && word.test(text[i - 1]) && word.test(text[i]))
            broken.push(`${box.dataset.control ?? box.textContent}: ${text.slice(0, i)}|${text.slice(i)}`);
          lastTop = r.top;
        }
      }
    }
  }
  return broken;
}

// Figures under the presets whose digits stand on more than one line: "figure: before|after".
export function figuresBroken() {
  const broken = [];
  for (const box of document.querySelectorAll('#summary output')) {
    const node = box.firstChild;
    if (!node || node.nodeType !== Node.TEXT_NODE) continue;
    const range = document.createRange();
    let firstTop = null;
    for (let i = 0; i < node.textContent.length; ++i) {
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      const r = range.getClientRects()[0];
      if (!r) continue;
      firstTop ??= r.top;
      if (r.top > firstTop + 2) {
        broken.push(`${box.id}: ${node.textContent.slice(0, i)}|${node.textContent.slice(i)}`);
        break;
      }
    }
  }
  return broken;
}
