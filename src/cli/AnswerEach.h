#pragma once

#include "cli/CliAnswer.h"

#include <QStringList>

#include <functional>

class CliIo;

// Runs answer on every argument, or on every line of standard input when there are no arguments,
// and prints one line per input: the answer, or an empty line for a refused input so that the
// answers stay aligned with the inputs, while "input: message" goes to standard error. Each input
// is trimmed first (lines may end in "\r"). Returns CommandRegistry::InvalidInput when any input
// was refused, else Success.
int answerEach(const QStringList &arguments, CliIo &io,
               const std::function<CliAnswer(const QString &)> &answer);
