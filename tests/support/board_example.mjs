// The board types' cases every engine's suite shares: the P2.5 board of the trade's example
// as a seller types it, what a 4.8 x 2.4 m screen of it is configured as, and the types of
// the package's example company list.
export const p25 = { name: 'P2.5', width: '320', height: '160', allowance: '0', across: '128', down: '64',
  power: '36', weight: '0.5', 'per-supply': '8', 'per-card': '8', price: '811.37' };
export const screen = { 长: '4.8', 高: '2.4', 报价: '3000' };
export const configuration = [
  ['分辨率', '1920 × 960（共 1843200 像素）'],
  ['接收卡', '30 张（含备用 1 张）'],
  ['发送端口', '3 个千兆网口'],
  ['电源', '31 个（含备用 2 个）'],
  ['功率', '最大 8.1 千瓦，平均 2.7 千瓦'],
  ['电流', '单相 220 伏 36.9 安；三相 380 伏每相 13.7 安'],
  ['重量', '约 112.5 千克'],
  ['最近观看距离', '约 2.5 米'],
];
export const companyTypes = ['P2.5 室内', 'P4 户外', '箱体 500×500 P3.91'];
export const companyList = new URL('../../web/server/boards.example.json', import.meta.url);

// A page script's lines that wait until the service worker keeps the page and serves it.
export const untilControlled = `
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller)
    await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r));`;
