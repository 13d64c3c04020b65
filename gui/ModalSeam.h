#pragma once

#include <functional>

class QDialog;

// Every modal dialog of the windows (account prompts, the manual IP dialog, the wireless
// dialogs) runs through RunModal, so that a test can answer it as a person would: the next
// queued answer gets the dialog, shown, fills in its boxes or clicks its buttons, and its
// result ends the dialog instead of a blocking exec().
using ModalAnswer = std::function<int(QDialog &dialog)>;

// Queues the answer for the next modal dialog (answers are taken in order).
void SetNextModalAnswer(ModalAnswer answer);
// Answers still queued (a test checks that every expected dialog came).
int PendingModalAnswers();
// Drops every queued answer.
void ClearModalAnswers();

// Runs the dialog modally; returns its result (QDialog::Accepted, QDialog::Rejected, ...).
int RunModal(QDialog &dialog);
