/*
 * Passes the inputs one at a time through answerOne, which prints the outcome and notes a refusal
 * in a flag shared by the whole run. The exit status comes from that flag at the end, so a refused
 * input doesn't stop the ones after it.
 */
#include "cli/AnswerEach.h"

#include "cli/CliIo.h"
#include "cli/CommandRegistry.h"

int answerEach(const QStringList &arguments, CliIo &io,
               const std::function<CliAnswer(const QString &)> &answer)
{
    bool allAnswered = true;
    const auto answerOne = [&](const QString &raw) {
        const QString input = raw.trimmed();
        const CliAnswer result = answer(input);
        // The error alone decides: an empty text without an error counts as answered.
        if (result.error.isEmpty()) {
            io.out() << result.text << '\n';
            return;
        }
        allAnswered = false;
        io.out() << '\n';
        // Flushed at once so that a script reading both streams sees the message next to its line.
        io.out().flush();
        io.err() << input << ": " << result.error << '\n';
        io.err().flush();
    };
    if (!arguments.isEmpty()) {
        for (const QString &argument : arguments)
            answerOne(argument);
    } else {
        QString line;
        while (io.in().readLineInto(&line))
            answerOne(line);
    }
    return allAnswered ? CommandRegistry::Success : CommandRegistry::InvalidInput;
}
