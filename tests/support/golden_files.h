#pragma once
// Golden files: expected outputs kept beside the tests that read them. scripts/update-golden.sh
// is the one way to rewrite them: it runs the tests named "*Golden*" with TAVRIN_UPDATE_GOLDEN=1.

// True when the golden tests are to write what they made instead of comparing it. Never under
// CI (CI set), where a rewritten file would hide the fault it should show.
bool updatingGoldenFiles();
