// What the customer must never see, for every engine's suite: a worked example's inputs with
// prices no other figure shows by chance, and the seller's words. `secretsIn(output, cost)`
// names each of them (and the estimate's cost) that a text handed over holds.
export function sellerSecrets(example) {
  const inputs = { ...example.inputs, 板单价: '811.37', 控制卡: '1523.19', 电源单价: '61.73',
    边框单价: '25.91', 其它费用: '307.77' };
  const words = ['成本', '单元板单价', '控制卡', '电源', '边框单价', '其它', '毛利', 'board=', 'card='];
  const secretsIn = (output, cost) => [...words, cost, ...Object.values(inputs).filter((v) => v.includes('.'))]
    .filter((secret) => decodeURIComponent(output).includes(secret));
  return { inputs, secretsIn };
}

// Run in the page: every text drawn into a canvas, and what is handed to the clipboard, kept.
export const recordOutputs = `{
  window.__drawn = [];
  const fill = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
    window.__drawn.push(String(text));
    return fill.call(this, text, ...rest);
  };
  window.__copied = null;
  if (navigator.clipboard) navigator.clipboard.writeText = async (text) => void (window.__copied = text);
}`;
