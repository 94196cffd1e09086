#pragma once
// The rasterizer widget's module: its late type entered at load (src/Load.cpp), and
// what its two sources share.
void ZAVRasterizerModuleLoad();
void ZAVRasterizerModuleUnload();
// Shows the busy cursor when the main application is an interactive one.
void ZAVRasterizerBusyCursor();
