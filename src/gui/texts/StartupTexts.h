#pragma once

class CommandContext;

// The two start-up steps of the messages feature.
namespace StartupTexts {

// The greeting chosen under 起動時のメッセージ, in the status message; with リストの存在有無 (or
// no choice) the text that opening today's list left stays.
void showStartupMessage(CommandContext &context);

// Today's events from "date-data.txt" in the program folder, five to a box, at every assist
// level. A missing or unreadable file shows nothing.
void announceTodaysEvents(CommandContext &context);

} // namespace StartupTexts
