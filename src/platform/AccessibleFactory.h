#pragma once

// Makes the accessible interfaces of our own controls (Label, LabelGrid,
// BevelPanel, Image, Form) known to Qt, so that assistive technology reads them as
// it reads Qt's own. Safe to call more than once; every window calls it.
void installAccessibleFactory();
