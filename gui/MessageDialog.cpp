#include "gui/MessageDialog.h"

#include "gui/UserPrompts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window frame and title bar the platform adds around the dialog, before it is shown.
constexpr int kFrameAllowance = 48;
// The widest a line of text is laid out before it wraps, and the narrowest a box is.
constexpr int kMaxTextWidth = 600;
constexpr int kMinTextWidth = 240;

QStyle::StandardPixmap pixmapFor(unsigned icon)
{
  switch (icon & 0xF0) {
  case MsgBox::IconError:
    return QStyle::SP_MessageBoxCritical;
  case MsgBox::IconQuestion:
    return QStyle::SP_MessageBoxQuestion;
  case MsgBox::IconWarning:
    return QStyle::SP_MessageBoxWarning;
  default:
    return QStyle::SP_MessageBoxInformation;
  }
}

// A selectable plain-text label in a frameless scroll area that scrolls up and down only.
QScrollArea *scrolledLabel(const QString &text, const char *labelName, const char *areaName, QLabel *&label)
{
  label = new QLabel(text);
  label->setObjectName(QLatin1StringView(labelName));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto *area = new QScrollArea;
  area->setObjectName(QLatin1StringView(areaName));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setWidget(label);
  area->viewport()->setAutoFillBackground(false);
  label->setAutoFillBackground(false);
  return area;
}

int longestLine(const QFontMetrics &metrics, const QString &text)
{
  int widest = 0;
  for (const QString &line : text.split(u'\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

} // namespace

MessageDialog::MessageDialog(QWidget *owner, const QString &text, const QString &caption, unsigned icon,
                             const QString &details)
    : QDialog(owner)
{
  setObjectName(QStringLiteral("MessageDialog"));
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  auto *top = new QHBoxLayout;
  if ((icon & 0xF0) != 0) {
    auto *iconLabel = new QLabel;
    iconLabel->setObjectName(QStringLiteral("lblIcon"));
    const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(pixmapFor(icon), nullptr, this).pixmap(extent, extent));
    top->addWidget(iconLabel, 0, Qt::AlignTop);
  }
  auto *texts = new QVBoxLayout;
  m_textArea = scrolledLabel(text, "lblText", "scrText", m_text);
  texts->addWidget(m_textArea);
  if (!details.isEmpty()) {
    m_detailsArea = scrolledLabel(details, "lblDetails", "scrDetails", m_details);
    m_detailsArea->setFrameShape(QFrame::StyledPanel);
    texts->addWidget(m_detailsArea);
  }
  top->addLayout(texts, 1);

  m_buttons = new QDialogButtonBox;
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(m_buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

MessageDialog::~MessageDialog() = default;

QPushButton *MessageDialog::take(QPushButton *button, int result, bool isDefault, bool isEscape)
{
  connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
  button->setAutoDefault(false);
  if (isDefault) {
    button->setDefault(true);
    button->setFocus(Qt::OtherFocusReason);
  }
  if (isEscape)
    m_escapeResult = result;
  return button;
}

QPushButton *MessageDialog::addButton(const QString &text, int result, bool isDefault, bool isEscape)
{
  return take(m_buttons->addButton(text, QDialogButtonBox::AcceptRole), result, isDefault, isEscape);
}

QPushButton *MessageDialog::addStandardButton(int standardButton, int result, bool isDefault, bool isEscape)
{
  return take(m_buttons->addButton(static_cast<QDialogButtonBox::StandardButton>(standardButton)), result,
              isDefault, isEscape);
}

void MessageDialog::reject()
{
  done(m_escapeResult);
}

void MessageDialog::fitScreen()
{
  QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QString details = m_details ? m_details->text() : QString();
  const int width =
      std::clamp(std::max(longestLine(m_text->fontMetrics(), m_text->text()),
                          longestLine(m_text->fontMetrics(), details)),
                 kMinTextWidth, std::max(kMinTextWidth, std::min(kMaxTextWidth, room.width() * 3 / 4)));
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const int textHeight = m_text->heightForWidth(width);
  const int detailsHeight =
      m_details ? m_details->heightForWidth(width) + 2 * m_detailsArea->frameWidth() : 0;

  // What the texts leave of the room: the buttons, the margins and the frame.
  m_textArea->setFixedSize(width + scrollBar, textHeight);
  if (m_detailsArea)
    m_detailsArea->setFixedSize(width + scrollBar + 2 * m_detailsArea->frameWidth(), detailsHeight);
  layout()->activate();
  const int others = sizeHint().height() - textHeight - detailsHeight;
  int spare = room.height() - kFrameAllowance - others;
  // The details give way first, down to a few lines; then the text.
  const int lines = m_text->fontMetrics().lineSpacing() * 3;
  if (m_detailsArea) {
    const int keep = std::min(detailsHeight, std::max(lines, spare - textHeight));
    m_detailsArea->setFixedHeight(keep);
    spare -= keep;
  }
  m_textArea->setFixedHeight(std::max(std::min(lines, textHeight), std::min(textHeight, spare)));
  layout()->activate();
  adjustSize();
}

int MessageDialog::run()
{
  fitScreen();
  return exec();
}
