#pragma once

// Makes the accessible interfaces of our own controls (Label, LabelGrid,
// BevelPanel, Image, Form) known to Qt, so that assistive technology reads them as
// it reads Qt's own. The program calls it once at start, before it makes its
// windows, and so does the tests' base; a second call does nothing.
void installAccessibleFactory();
