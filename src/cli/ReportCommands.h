#pragma once

class CommandRegistry;

// kelvaro-cli report NAME [CONDITION] FROM TO (--tsv | --pdf FILE): the rows of a printable
// report as tab-separated lines, or its pages as a PDF file, exactly those the preview shows.
// Writing the PDF needs a QGuiApplication (the fonts), on the offscreen platform: the program
// creates one when the command line asks for --pdf.
void registerReportCommands(CommandRegistry &registry);
