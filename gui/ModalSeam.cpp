/*
 * RunModal uses up one queued answer per dialog, in order, and blocks in exec() only when the
 * queue is empty.
 */
#include "gui/ModalSeam.h"

#include <QDialog>

#include <deque>

namespace {

std::deque<ModalAnswer> &queued()
{
  static std::deque<ModalAnswer> answers;
  return answers;
}

} // namespace

void SetNextModalAnswer(ModalAnswer answer)
{
  queued().push_back(std::move(answer));
}

int PendingModalAnswers()
{
  return static_cast<int>(queued().size());
}

void ClearModalAnswers()
{
  queued().clear();
}

int RunModal(QDialog &dialog)
{
  if (queued().empty())
    return dialog.exec();
  const ModalAnswer answer = std::move(queued().front());
  // Removed before it runs, so a dialog opened from within the answer takes the next one.
  queued().pop_front();
  dialog.setModal(true);
  dialog.show();
  const int result = answer(dialog);
  // An answer that clicked OK or Cancel has ended the dialog already.
  if (dialog.isVisible())
    dialog.done(result);
  return dialog.result();
}
