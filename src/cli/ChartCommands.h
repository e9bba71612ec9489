#pragma once

class CommandRegistry;

// kelvaro-cli chart NAME [CONDITION] [FROM TO] (--tsv | --png FILE [--size WxH]): the series of
// the chart windows as tab-separated lines, or the picture the window draws.
void registerChartCommands(CommandRegistry &registry);
