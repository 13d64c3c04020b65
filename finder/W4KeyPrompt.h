#pragma once

class QWidget;
class SearchSession;
class SettingsStore;

// The key W4 cameras share with this tool (16 hex digits), asked for where a W4 set needs it and
// from the finder's menu: checked as it is typed (OK stays off until it is a key), kept in the
// settings (`W4ScrambleKey`) and handed to the running search. The box never shows a kept key.
// `needed`: a set waits for it (the prompt says so). False when the user cancelled.
bool AskW4Key(QWidget &owner, SearchSession &session, SettingsStore &store, bool needed);
