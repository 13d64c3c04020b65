#pragma once

#include "gui/UserPrompts.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <deque>

// The scripted stand-in for the windows' prompts: message boxes are recorded and answered
// from a queue (OK, or the first button, when nothing is queued), the save dialog returns the
// queued path (cancelled when none), and opened addresses are recorded. Installed for as long
// as it lives.
class ScriptedPrompts final : public UserPrompts
{
public:
  struct Box
  {
    QString text, caption;
    unsigned type;
  };
  QList<Box> boxes;
  QList<QUrl> openedUrls;
  QList<QString> saveSuggestions;
  std::deque<int> nextBoxAnswers;
  std::deque<QString> nextSavePaths;

  ScriptedPrompts() { SetPrompts(this); }
  ~ScriptedPrompts() override { SetPrompts(nullptr); }
  ScriptedPrompts(const ScriptedPrompts &) = delete;
  ScriptedPrompts &operator=(const ScriptedPrompts &) = delete;

  int messageBox(QWidget *, const QString &text, const QString &caption, unsigned type) override
  {
    boxes.append({text, caption, type});
    if (!nextBoxAnswers.empty()) {
      const int answer = nextBoxAnswers.front();
      nextBoxAnswers.pop_front();
      return answer;
    }
    return (type & 0x0F) == MsgBox::YesNo ? MsgBox::IdYes : MsgBox::IdOk;
  }

  QString saveFileName(QWidget *, const QString &, const QString &suggestedName, const QString &) override
  {
    saveSuggestions.append(suggestedName);
    if (nextSavePaths.empty())
      return {};
    const QString path = nextSavePaths.front();
    nextSavePaths.pop_front();
    return path;
  }

  bool openUrl(const QUrl &url) override
  {
    openedUrls.append(url);
    return true;
  }
};
