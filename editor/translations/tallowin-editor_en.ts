<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tw::editor::EditorWindow</name>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallowin Stage Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Exits Both Ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Warp Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Start Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Warp Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;4x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw &amp;Exits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move Start Squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a seat&apos;s piece to its new start square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag from a square to the next; with Shift the exit goes both ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick &amp;Warp Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;mulate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Making Stages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tallowin Stage Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallowin Stage Editor
Makes and changes the stages of Tallowin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - Tallowin Stage Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the stage:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stage is not saved: the game could not load it. Mend the errors in the Problems panel first.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the stage:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Stage As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Stage Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a warp square first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the square the warp leads to (Esc: cancel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start the game (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not load this stage; mend the errors in the Problems panel first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making Stages - Tallowin Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallowin stages (*.TWS *.tws)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave them as they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Exits of Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money Squares to Path Squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1, %2) has ten exits, as many as a square holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1, %2) has an exit to (%3, %4) already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste &amp;Kinds Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinds, signs and amounts; the squares keep their exits and warps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stage changed, and the last run&apos;s figures are gone: Stage &gt; Simulate plays it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Ground square(s) keep their exits, though Ground is off the track.</source>
        <translation>
            <numerusform>%n Ground square keeps its exits, though Ground is off the track.</numerusform>
            <numerusform>%n Ground squares keep their exits, though Ground is off the track.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Clear Their Exits</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n money square(s) belong to seats not in play.</source>
        <translation>
            <numerusform>%n money square belongs to a seat not in play.</numerusform>
            <numerusform>%n money squares belong to seats not in play.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Make Them Path Squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stage is not saved: a stage file cannot hold its title. Mend it in Stage &gt; Properties.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Kinds Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;as opened&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Path Both Ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Pat&amp;h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag along a run of squares to lay exits from each to the next; with Shift both ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Exits &amp;Two-Way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Exits Two-Way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each exit between selected squares gains its way back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reverse Exits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Exits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each one-way exit between selected squares turns round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Heatmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint &amp;Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag out a rectangle: every square in it takes the palette&apos;s kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a square: it and the squares of its kind joined to it take the palette&apos;s kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Rows &amp;Above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Rows &amp;Below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Columns &amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Columns &amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes out the rows of the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &amp;Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes out the columns of the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a square first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>No room for %n more row(s): a stage has at most %1 rows, and this one has %2.</source>
        <translation>
            <numerusform>No room for %n more row: a stage has at most %1 rows, and this one has %2.</numerusform>
            <numerusform>No room for %n more rows: a stage has at most %1 rows, and this one has %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No room for %n more column(s): a stage has at most %1 columns, and this one has %2.</source>
        <translation>
            <numerusform>No room for %n more column: a stage has at most %1 columns, and this one has %2.</numerusform>
            <numerusform>No room for %n more columns: a stage has at most %1 columns, and this one has %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Insert Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A stage keeps at least one row, and the selection has them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A stage keeps at least one column, and the selection has them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n track square(s) lie in the rows to be deleted and will be dropped.</source>
        <translation>
            <numerusform>%n track square lies in the rows to be deleted and will be dropped.</numerusform>
            <numerusform>%n track squares lie in the rows to be deleted and will be dropped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track square(s) lie in the columns to be deleted and will be dropped.</source>
        <translation>
            <numerusform>%n track square lies in the columns to be deleted and will be dropped.</numerusform>
            <numerusform>%n track squares lie in the columns to be deleted and will be dropped.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts in rows of Ground above the selection, as many as it spans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts in rows of Ground below the selection, as many as it spans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts in columns of Ground left of the selection, as many as it spans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts in columns of Ground right of the selection, as many as it spans</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n intended</source>
        <translation>
            <numerusform>%n intended</numerusform>
            <numerusform>%n intended</numerusform>
        </translation>
    </message>
    <message>
        <source>The warnings marked intended cannot be read, so they are listed as warnings and no mark can be changed until the file is mended:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the stage first: the warnings marked intended are kept in a file beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mark is changed until the file of marks is mended:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the marks:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stage is saved, but the warnings marked intended are not:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;ll Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every selected square takes the palette&apos;s kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint with the kind, sign and amount of the Square panel; with Shift the other sign; a right click takes a square&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play From &amp;Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test play with seat 1 starting on the chosen square; the stage file is not touched</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: the last of the %n selected rectangles only.</source>
        <translation>
            <numerusform>%1: the only selected rectangle.</numerusform>
            <numerusform>%1: the last of the %n selected rectangles only.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not load the stage with seat 1 starting there:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not make a folder for the test play:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the stage for the test play:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallowin_en.hlp</source>
        <comment>the help page in this language: Tallowin.hlp is Japanese</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground is off the track: choose a square of the track for seat 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n exit(s) or warp target(s) lead into them from squares that stay and cannot be joined across the gap: those roads will be cut.</source>
        <translation>
            <numerusform>%n exit or warp target leads into them from a square that stays and cannot be joined across the gap: its road will be cut.</numerusform>
            <numerusform>%n exits or warp targets lead into them from squares that stay and cannot be joined across the gap: those roads will be cut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Over It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed on disk after it was opened here, by another program or window. Save over that change?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n stale mark(s)</source>
        <translation>
            <numerusform>%n stale mark</numerusform>
            <numerusform>%n stale marks</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program or window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the counts of the status bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the stage first: an edit since it was saved moved squares that carry marks, and the file of marks beside it fits the stage as saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cut squares are not cleared where they were cut any more, so they are pasted as a copy.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::editor::HeatLayer</name>
    <message>
        <source>Square (%1, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Landings: %1 per game (%2 in %n game(s))</source>
        <translation>
            <numerusform>Landings: %1 per game (%2 in %n game)</numerusform>
            <numerusform>Landings: %1 per game (%2 in %n games)</numerusform>
        </translation>
    </message>
    <message>
        <source>Money that changed hands: %1 per game (%2 in all)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::editor::HeatScale</name>
    <message>
        <source>Landings on the square per game; unshaded: none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::editor::Inspector</name>
    <message>
        <source>Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money, player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus: the lander takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus: the lander pays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 or below: no amount yet; the game draws one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then click the square the warp leads to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: to (%2, %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not a warp square)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: the warp does nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 targets: the warp does nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1, %2) to (%3, %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(one square at a time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n rectangle(s)</source>
        <translation>
            <numerusform>%n rectangle</numerusform>
            <numerusform>%n rectangles</numerusform>
        </translation>
    </message>
    <message>
        <source>the stamp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::editor::MoneyChart</name>
    <message>
        <source>Round (0: the start)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProblemWords</name>
    <message>
        <source>(%1, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stage width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stage height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stage title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start square of player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value %2 of pair %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of exits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of warp targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warp target %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amount mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payment mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settled amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amount step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>players in the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highest amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lowest amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name of player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>controller of player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>money of player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square of player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>previous square of player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steps left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>window title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of square %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is outside the %3x%4 stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 MiB; no stage file is that large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends where the %1 belongs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: broken quote: %2 has no closing quote on its line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: broken quote: %2 has text after its closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: an empty value where a number belongs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is text where a number belongs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 does not fit in a %3-bit value (%4..%5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the text is too long: %2 bytes of Shift-JIS, at most %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the bytes %2 are not Shift-JIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a line break cannot be written in a stage file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has no Shift-JIS code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link %1 is another user&apos;s, in a sticky folder that all may write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file may not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another save of this file is under way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a new file in the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the file to the disk: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square %1 is on the track, but no player&apos;s piece ever reaches it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square %1 offers no allowed step to a piece that came from %2, so a walk ends there early.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A piece starts here as if it came from (0, 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The warp on square %1 sends pieces to %2, where a piece that came from the warp has no allowed step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The step from square %1 to %2 is a one-way join: a piece that takes it stays within %3 squares and can no longer reach %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The warp from square %1 to %2 is a one-way join: a piece that takes it stays within %3 squares and can no longer reach %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 owns no money square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 owns %2 plus and %3 minus squares, lopsided by more than %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Square %1 is Ground, off the track, but keeps %n exit(s).</source>
        <translation>
            <numerusform>Square %1 is Ground, off the track, but keeps %n exit.</numerusform>
            <numerusform>Square %1 is Ground, off the track, but keeps %n exits.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player %1 is not in play but owns %n money square(s).</source>
        <translation>
            <numerusform>Player %1 is not in play but owns %n money square.</numerusform>
            <numerusform>Player %1 is not in play but owns %n money squares.</numerusform>
        </translation>
    </message>
    <message>
        <source>not a mark of an intended warning: %1 (a kind, then the square&apos;s x and y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Square %1 and %n square(s) touching it are on the track, but no player&apos;s piece ever reaches them.</source>
        <translation>
            <numerusform>Square %1 and %n square touching it are on the track, but no player&apos;s piece ever reaches them.</numerusform>
            <numerusform>Square %1 and %n squares touching it are on the track, but no player&apos;s piece ever reaches them.</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is %1, which is being read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands where the temporary file goes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands where the temporary file goes and cannot be removed: %2</source>
        <translation></translation>
    </message>
    <message>
        <source>the line is too long: %1 bytes, at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link leads out of the stage&apos;s folder, to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link leads to no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square %1 has an exit to %2, which is not one of the four squares beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::editor::ProblemsPanel</name>
    <message>
        <source>&amp;Unmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark as Intended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (intended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stale mark: %1 matches no warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stale mark: %1 on line %2 of %3 matches no warning.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::editor::SimulateDialog</name>
    <message>
        <source>Simulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rounds per game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A drawn amount stays on its square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn amounts are whole steps; 0 draws as 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;money:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Highest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lowest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tep:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seed is at most 18446744073709551615.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lowest amount is above the highest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n round(s), seed %1</source>
        <translation>
            <numerusform>%n round, seed %1</numerusform>
            <numerusform>%n rounds, seed %1</numerusform>
        </translation>
    </message>
    <message>
        <source>fixed amounts from %1 to %2 in steps of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>random amounts from %1 to %2 in steps of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, which stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2; start money %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::editor::SimulationPanel</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage &gt; Simulate plays CPU games on this stage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games the seat ended with the most money, a tie counting for each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heatmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean money over the rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean money after each round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 games played...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n game(s).</source>
        <translation>
            <numerusform>Cancelled after %n game.</numerusform>
            <numerusform>Cancelled after %n games.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) played.</source>
        <translation>
            <numerusform>%n game played.</numerusform>
            <numerusform>%n games played.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tw::editor::StageDialog</name>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too long: %1 bytes in Shift-JIS, at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A stage file holds a title of one line: this one has a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A stage file cannot hold &quot;%1&quot;: Shift-JIS has no code for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A stage file holds it as: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n track square(s) lie beyond the new size and will be dropped.</source>
        <translation>
            <numerusform>%n track square lies beyond the new size and will be dropped.</numerusform>
            <numerusform>%n track squares lie beyond the new size and will be dropped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallowin-editor</name>
    <message>
        <source>usage: tallowin-editor [OPTION]... [STAGE.TWS]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the stage editor, with a stage file to change, or else a new stage.
  -h, --help   show this text
  --version    show the version
  --           end the options: what follows is a file (-- -x.TWS)
Qt&apos;s options (-platform NAME, -display DISPLAY and the others) are taken too.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tallowin-editor: unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tallowin-editor: option %1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tallowin-editor: only one file can be opened (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
