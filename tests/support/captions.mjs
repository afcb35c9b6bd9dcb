// Whether an engine draws each caption of the desktop window as wide as its font says: the
// title and every label, button and group caption, measured where the engine laid it out,
// against the same text in the regular face, which has every glyph's advance. An engine
// that widens what it emboldens (Firefox widened each bold glyph by a pixel) shows here
// before a caption is cut. Run in the page; returns "name: …" for each that differs.
export function captionsWiderThanTheirFont() {
  const wrong = [];
  const widest = (rects) => Math.max(0, ...[...rects].map((r) => r.width));
  const advance = (text, style) => {
    const probe = document.createElement('span');
    probe.textContent = text;
    Object.assign(probe.style, {
      position: 'absolute', left: '0', top: '0', whiteSpace: 'pre', fontFamily: style.fontFamily,
      fontSize: style.fontSize, fontWeight: '400', fontSynthesis: 'none', visibility: 'hidden',
    });
    document.body.append(probe);
    const width = probe.getBoundingClientRect().width;
    probe.remove();
    return width;
  };
  const check = (name, box, holder) => {
    const range = document.createRange();
    range.selectNodeContents(holder);
    const drawn = widest(range.getClientRects());
    const style = getComputedStyle(holder);
    const font = Math.max(...holder.textContent.split(/\r?\n/).map((line) => advance(line, style)));
    if (Math.abs(drawn - font) > 0.5)
      wrong.push(`${name} "${holder.textContent}": drawn ${drawn.toFixed(1)} px, its font's ${font.toFixed(1)} px,` +
        ` its box ${box.clientWidth} px`);
  };
  const title = document.getElementById('title');
  check('title', title, title);
  for (const box of document.querySelectorAll('#client .control')) {
    if (box.hidden || !box.textContent) continue;
    if (box.matches('.label, .button')) check(box.dataset.control, box, box);
    else if (box.matches('.group')) check(box.dataset.control, box, box.querySelector('.caption'));
  }
  return wrong;
}
