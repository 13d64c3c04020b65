#pragma once

#include "gui/UserPrompts.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <deque>
#include <optional>

// The scripted stand-in for the windows' prompts: message boxes are recorded and answered
// from a queue (OK, or the first button, when nothing is queued; Cancel, its default, for a
// warning the user may go past), the save dialog returns the queued path (cancelled when none)
// and the queued file type, and opened addresses are recorded. Installed for as long as it lives.
class ScriptedPrompts final : public UserPrompts
{
public:
  struct Box
  {
    QString text, caption;
    unsigned type;
    QString proceed; // a warning the user may go past: its button that goes on
    QString details; // and what it lists below its text
  };
  QList<Box> boxes;
  QList<QUrl> openedUrls;
  QList<QString> saveSuggestions;
  QList<QString> saveFilters; // the file types each save dialog offered
  std::deque<int> nextBoxAnswers;
  std::deque<QString> nextSavePaths;
  // The file type chosen with each path, by a part of its text ("*.csv"); none: the one preset.
  std::deque<QString> nextSaveTypes;

  ScriptedPrompts() { SetPrompts(this); }
  ~ScriptedPrompts() override { SetPrompts(nullptr); }
  ScriptedPrompts(const ScriptedPrompts &) = delete;
  ScriptedPrompts &operator=(const ScriptedPrompts &) = delete;

  int messageBox(QWidget *, const QString &text, const QString &caption, unsigned type) override
  {
    boxes.append({text, caption, type, {}, {}});
    if (const std::optional<int> answer = takeAnswer())
      return *answer;
    return (type & 0x0F) == MsgBox::YesNo ? MsgBox::IdYes : MsgBox::IdOk;
  }

  int warningBox(QWidget *, const QString &text, const QString &caption, const QString &proceed,
                 const QString &details = {}) override
  {
    boxes.append({text, caption, MsgBox::OkCancel | MsgBox::IconWarning, proceed, details});
    return takeAnswer().value_or(MsgBox::IdCancel);
  }

  QString saveFileName(QWidget *, const QString &, const QString &suggestedName, const QString &filter,
                       QString *selectedFilter) override
  {
    saveSuggestions.append(suggestedName);
    saveFilters.append(filter);
    if (nextSavePaths.empty())
      return {};
    QString path = nextSavePaths.front();
    nextSavePaths.pop_front();
    if (!nextSaveTypes.empty()) {
      // The user picks one of the types offered; none matching leaves the preset one.
      for (const QString &type : filter.split(QStringLiteral(";;")))
        if (selectedFilter && type.contains(nextSaveTypes.front()))
          *selectedFilter = type;
      nextSaveTypes.pop_front();
    }
    return path;
  }

  bool openUrl(const QUrl &url) override
  {
    openedUrls.append(url);
    return browserAvailable;
  }
  // Whether a browser opens the addresses (false: as on a PC without one).
  bool browserAvailable = true;

private:
  std::optional<int> takeAnswer()
  {
    if (nextBoxAnswers.empty())
      return std::nullopt;
    const int answer = nextBoxAnswers.front();
    nextBoxAnswers.pop_front();
    return answer;
  }
};
