#include "gui/TitleWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

int TitleWidth(const QWidget &window)
{
  return QFontMetrics(QApplication::font()).horizontalAdvance(window.windowTitle()) + kTitleBarChromePx;
}

void KeepTitleWhole(QWidget &window)
{
  window.setMinimumWidth(std::max(window.minimumWidth(), TitleWidth(window)));
}
