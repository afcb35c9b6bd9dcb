/*
 * Drives a precise QTimer whose timeouts are re-emitted as ticked, starting or stopping it only as
 * the period rule decides for each new period.
 */
#include "qt_timer.h"

namespace parvelo {

QtTimer::QtTimer(QObject *parent)
    : QObject(parent)
{
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &QtTimer::ticked);
}

void QtTimer::set_period(int milliseconds)
{
    // On None the timer is left running as it is, neither restarted nor stopped, so its current
    // schedule carries on.
    switch (rule.set(milliseconds)) {
    case TimerPeriod::Change::None:
        break;
    case TimerPeriod::Change::Stop:
        timer.stop();
        break;
    case TimerPeriod::Change::Start:
        timer.start(rule.period());
        break;
    }
}

} // namespace parvelo
