<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>FileWords</name>
    <message>
        <source>ｽﾃｰｼﾞの横幅</source>
        <translation>stage width</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞの縦幅</source>
        <translation>stage height</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞの人数</source>
        <translation>number of players of the stage</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞのﾀｲﾄﾙ</source>
        <translation>stage title</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1 のｽﾀｰﾄ位置</source>
        <translation>start square of player %1</translation>
    </message>
    <message>
        <source>ﾍﾟｱ %1 の %2 番目の値</source>
        <translation>value %2 of pair %1</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>sign</translation>
    </message>
    <message>
        <source>金額</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>出口の数</source>
        <translation>number of exits</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟ先の数</source>
        <translation>number of warp targets</translation>
    </message>
    <message>
        <source>出口 %1</source>
        <translation>exit %1</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟ先 %1</source>
        <translation>warp target %1</translation>
    </message>
    <message>
        <source>ﾏｽの金額</source>
        <translation>amounts of the squares</translation>
    </message>
    <message>
        <source>お金の授受</source>
        <translation>payment</translation>
    </message>
    <message>
        <source>金額の定着</source>
        <translation>settled amounts</translation>
    </message>
    <message>
        <source>ﾀｰﾝの制限</source>
        <translation>round limit</translation>
    </message>
    <message>
        <source>金額の変化の割合</source>
        <translation>amount step</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰの人数</source>
        <translation>number of players</translation>
    </message>
    <message>
        <source>最高額</source>
        <translation>highest amount</translation>
    </message>
    <message>
        <source>最低額</source>
        <translation>lowest amount</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1 の名前</source>
        <translation>name of player %1</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1 の担当</source>
        <translation>controller of player %1</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1 の所持金</source>
        <translation>money of player %1</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1 の位置</source>
        <translation>square of player %1</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1 の前の位置</source>
        <translation>previous square of player %1</translation>
    </message>
    <message>
        <source>残りの歩数</source>
        <translation>steps left</translation>
    </message>
    <message>
        <source>手番のﾌﾟﾚｲﾔｰ</source>
        <translation>player to move</translation>
    </message>
    <message>
        <source>ﾀｰﾝ</source>
        <translation>round</translation>
    </message>
    <message>
        <source>ﾀｰﾝの段階</source>
        <translation>phase of the round</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳのﾀｲﾄﾙ</source>
        <translation>window title</translation>
    </message>
    <message>
        <source>ﾏｽ (%1, %2) の%3</source>
        <translation>%3 of square (%1, %2)</translation>
    </message>
    <message>
        <source>%1 (x)</source>
        <translation>%1 (x)</translation>
    </message>
    <message>
        <source>%1 (y)</source>
        <translation>%1 (y)</translation>
    </message>
    <message>
        <source>通常のﾌｧｲﾙではありません</source>
        <translation>Not a regular file.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを開けません (%1)</source>
        <translation>The file cannot be opened (%1).</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを読めません (%1)</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙが %1 MiB を超えています</source>
        <translation>The file is larger than %1 MiB.</translation>
    </message>
    <message>
        <source>%1 の前でﾌｧｲﾙが終わっています</source>
        <translation>The file ends where the %1 belongs.</translation>
    </message>
    <message>
        <source>%1: %2 の引用符がその行で閉じていません</source>
        <translation>%1: the quote of %2 is not closed on its line.</translation>
    </message>
    <message>
        <source>%1: %2 の閉じた引用符の後に文字があります</source>
        <translation>%1: %2 has text after its closing quote.</translation>
    </message>
    <message>
        <source>%1: 数値が空です</source>
        <translation>%1: the number is empty.</translation>
    </message>
    <message>
        <source>%1: %2 は数値ではありません</source>
        <translation>%1: %2 is not a number.</translation>
    </message>
    <message>
        <source>%1: %2 は %3 から %4 までの範囲にありません</source>
        <translation>%1: %2 is not between %3 and %4.</translation>
    </message>
    <message>
        <source>%1: %2 は %3 ﾋﾞｯﾄに収まりません (%4 から %5 まで)</source>
        <translation>%1: %2 does not fit in %3 bits (%4 to %5).</translation>
    </message>
    <message>
        <source>%1: (%2, %3) は %4×%5 のｽﾃｰｼﾞの外です</source>
        <translation>%1: (%2, %3) is outside the %4×%5 stage.</translation>
    </message>
    <message>
        <source>%1: 文字が長すぎます (Shift-JIS で %2 ﾊﾞｲﾄ、%3 ﾊﾞｲﾄまで)</source>
        <translation>%1: the text is too long (%2 bytes of Shift-JIS, at most %3).</translation>
    </message>
    <message>
        <source>%1: ﾊﾞｲﾄ %2 は Shift-JIS の文字ではありません</source>
        <translation>%1: the bytes %2 are not Shift-JIS.</translation>
    </message>
    <message>
        <source>%1: 改行はﾌｧｲﾙに書けません</source>
        <translation>%1: a line break cannot be written in the file.</translation>
    </message>
    <message>
        <source>%1: 「%2」は Shift-JIS にない文字です</source>
        <translation>%1: &quot;%2&quot; has no Shift-JIS code.</translation>
    </message>
    <message>
        <source>ﾘﾝｸ %1 は、誰でも書き込めるｽﾃｨｯｷｰﾌｫﾙﾀﾞにある他のﾕｰｻﾞｰのﾘﾝｸです</source>
        <translation>The link %1 is another user&apos;s, in a sticky folder that all may write.</translation>
    </message>
    <message>
        <source>ｼﾝﾎﾞﾘｯｸﾘﾝｸが多すぎます</source>
        <translation>Too many levels of symbolic links.</translation>
    </message>
    <message>
        <source>このﾌｧｲﾙには書き込めません (%1)</source>
        <translation>The file may not be written (%1).</translation>
    </message>
    <message>
        <source>このﾌｧｲﾙには別の保存が進んでいます</source>
        <translation>Another save of this file is under way.</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞ %1 に新しいﾌｧｲﾙを作れません (%2)</source>
        <translation>No new file can be made in the folder %1 (%2).</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙに書き込めません (%1)</source>
        <translation>The file cannot be written (%1).</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙをﾃﾞｨｽｸに書き込めません (%1)</source>
        <translation>The file cannot be written to the disk (%1).</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを置き換えられません (%1)</source>
        <translation>The file cannot be replaced (%1).</translation>
    </message>
    <message>
        <source>%1 の %2 行目</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>%1 は意図した警告の印ではありません</source>
        <translation>%1 is not a mark of an intended warning</translation>
    </message>
    <message>
        <source>このﾌｧｲﾙは読んでいる %1 です</source>
        <translation>This file is %1, which is being read.</translation>
    </message>
    <message>
        <source>一時ﾌｧｲﾙの場所に %1 があります</source>
        <translation>%1 stands where the temporary file goes.</translation>
    </message>
    <message>
        <source>一時ﾌｧｲﾙの場所に %1 があり、消せません (%2)</source>
        <translation>%1 stands where the temporary file goes and cannot be removed (%2).</translation>
    </message>
    <message>
        <source>行が長すぎます (%1 ﾊﾞｲﾄ、%2 ﾊﾞｲﾄまで)</source>
        <translation>The line is too long (%1 bytes, at most %2).</translation>
    </message>
    <message>
        <source>ﾘﾝｸがｽﾃｰｼﾞのﾌｫﾙﾀﾞの外 %1 を指しています</source>
        <translation>The link leads out of the stage&apos;s folder, to %1.</translation>
    </message>
    <message>
        <source>ﾘﾝｸの先にﾌｧｲﾙがありません</source>
        <translation>The link leads to no file.</translation>
    </message>
</context>
<context>
    <name>tallowin</name>
    <message>
        <source>tallowin: %1 というｵﾌﾟｼｮﾝはありません</source>
        <translation>tallowin: unknown option %1</translation>
    </message>
    <message>
        <source>tallowin: ｵﾌﾟｼｮﾝ %1 には値が要ります</source>
        <translation>tallowin: option %1 needs a value</translation>
    </message>
    <message>
        <source>tallowin: 開けるﾌｧｲﾙは一つだけです (%1)</source>
        <translation>tallowin: only one file can be opened (%1)</translation>
    </message>
    <message>
        <source>使い方: tallowin [ｵﾌﾟｼｮﾝ] [STAGE.TWS | GAME.TWV]
        tallowin --replay RECORD.TWR
</source>
        <translation>usage: tallowin [OPTION]... [STAGE.TWS | GAME.TWV]
       tallowin --replay RECORD.TWR
</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑｳｨｻﾞｰﾄﾞを開きます。ｽﾃｰｼﾞﾌｧｲﾙを渡すと「ｽﾃｰｼﾞﾌｧｲﾙの選択」のﾍﾟｰｼﾞで
そのｽﾃｰｼﾞを選んで開き、保存したｹﾞｰﾑのﾌｧｲﾙを渡すとそのｹﾞｰﾑの続きを始めます。
  --record FILE    ｹﾞｰﾑの記録を進むにつれて FILE に書きます
  --replay RECORD  ｹﾞｰﾑの記録をｹﾞｰﾑのｳｨﾝﾄﾞｳで再生します
  -h, --help       この説明を表示します
  --version        ﾊﾞｰｼﾞｮﾝを表示します
  --               これより後はすべてﾌｧｲﾙ名です (例: -- -x.TWS)
Qt のｵﾌﾟｼｮﾝ (-platform 名前、-display ﾃﾞｨｽﾌﾟﾚｲ など) も使えます。
</source>
        <translation>Opens the game wizard; with a stage file, on its stage page with that stage chosen; with a
save file, continues that game.
  --record FILE    write a record of the game to FILE as it goes
  --replay RECORD  play a game record in the game&apos;s windows
  -h, --help       show this text
  --version        show the version
  --               end the options: what follows is a file (-- -x.TWS)
Qt&apos;s options (-platform NAME, -display DISPLAY and the others) are taken too.
</translation>
    </message>
</context>
<context>
    <name>tw::ui::About</name>
    <message>
        <source>ｱﾊﾞｳﾄ</source>
        <translation>About</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tw::ui::ChatWindow</name>
    <message>
        <source>チャット</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>tw::ui::EventDialog</name>
    <message>
        <source>ｲﾍﾞﾝﾄ</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>%1ｻﾝのマスの金額を全て初期化します｡</source>
        <translation>All amounts on %1&apos;s squares are reset.</translation>
    </message>
    <message>
        <source>%1ｻﾝのマス(ﾌﾟﾗｽ）の金額を全て初期化します｡</source>
        <translation>All amounts on %1&apos;s plus squares are reset.</translation>
    </message>
    <message>
        <source>%1ｻﾝのマス(ﾏｲﾅｽ）の金額を全て初期化します｡</source>
        <translation>All amounts on %1&apos;s minus squares are reset.</translation>
    </message>
    <message>
        <source>全てのマスの金額を初期化します｡</source>
        <translation>All amounts on all squares are reset.</translation>
    </message>
    <message>
        <source>全てのマス(ﾌﾟﾗｽ）の金額を初期化します｡</source>
        <translation>All amounts on all plus squares are reset.</translation>
    </message>
    <message>
        <source>全てのマス(ﾏｲﾅｽ）の金額を初期化します｡</source>
        <translation>All amounts on all minus squares are reset.</translation>
    </message>
</context>
<context>
    <name>tw::ui::GameWindows</name>
    <message>
        <source>Tallowin ｾｰﾌﾞﾌｧｲﾙ (*.TWV)</source>
        <translation>Tallowin saved games (*.TWV)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの読み込み</source>
        <translation>Load File</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの保存</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを保存できません</source>
        <translation>The file cannot be saved.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを読み込めません</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>CPU の一時停止</source>
        <translation>CPU paused</translation>
    </message>
    <message>
        <source>報告</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>再生の一時停止</source>
        <translation>Replay paused</translation>
    </message>
    <message>
        <source>記録を再生できません (%1 行目): %2</source>
        <translation>The record cannot be replayed (line %1): %2</translation>
    </message>
    <message>
        <source>記録を書けません</source>
        <translation>Cannot write the record</translation>
    </message>
    <message>
        <source>ﾈｯﾄの対戦を開けません: ﾎﾟｰﾄを使えません</source>
        <translation>Cannot host the network game: no port can be had</translation>
    </message>
</context>
<context>
    <name>tw::ui::HelpViewer</name>
    <message>
        <source>Tallowin ﾍﾙﾌﾟ</source>
        <translation>Tallowin Help</translation>
    </message>
</context>
<context>
    <name>tw::ui::HostWindow</name>
    <message>
        <source>ﾈｯﾄの対戦のﾎｽﾄ</source>
        <translation>Hosting a Network Game</translation>
    </message>
    <message>
        <source>ｱﾄﾞﾚｽ</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>ﾎﾟｰﾄ</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>参加ｺｰﾄﾞ</source>
        <translation>Join code</translation>
    </message>
    <message>
        <source>席</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>ﾈｯﾄの席がすべて埋まると始まります</source>
        <translation>The game starts when every remote seat is taken.</translation>
    </message>
    <message>
        <source>今すぐ開始</source>
        <translation>Start now</translation>
    </message>
    <message>
        <source>空いている席は CPU が受け持ちます</source>
        <translation>The computer plays the seats nobody has taken</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ﾎｽﾄ</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>参加待ち</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>接続中</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>切断</source>
        <translation>Dropped</translation>
    </message>
    <message>
        <source>CPU が代行</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>tw::ui::LandingDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tw::ui::MainWindow</name>
    <message>
        <source>あと</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>状態の復帰(&amp;L)...</source>
        <translation>&amp;Load Game...</translation>
    </message>
    <message>
        <source>状態の保存(&amp;S)...</source>
        <translation>&amp;Save Game...</translation>
    </message>
    <message>
        <source>環境設定(&amp;C)...</source>
        <translation>Se&amp;ttings...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>ｱﾊﾞｳﾄ(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>終了します
よろしいですか？</source>
        <translation>The game will end.
Are you sure?</translation>
    </message>
    <message>
        <source>%1 第%2ﾀｰﾝ</source>
        <translation>%1 Round %2</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>CPU の再開</source>
        <translation>Resume CPU</translation>
    </message>
    <message>
        <source>待機中</source>
        <translation>waiting</translation>
    </message>
    <message>
        <source>接続中</source>
        <translation>online</translation>
    </message>
    <message>
        <source>切断中</source>
        <translation>dropped</translation>
    </message>
    <message>
        <source>CPU代行</source>
        <translation>by CPU</translation>
    </message>
</context>
<context>
    <name>tw::ui::MoneyDialog</name>
    <message>
        <source>ｲﾍﾞﾝﾄ</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>わたし</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
</context>
<context>
    <name>tw::ui::NetClient</name>
    <message>
        <source>チャット</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>ﾎｽﾄにつながりません</source>
        <translation>Cannot reach the host</translation>
    </message>
    <message>
        <source>参加ｺｰﾄﾞが違います</source>
        <translation>Wrong join code</translation>
    </message>
    <message>
        <source>空いている席がありません</source>
        <translation>No free seat</translation>
    </message>
    <message>
        <source>しばらく待ってから参加して下さい</source>
        <translation>Wait a while before joining again</translation>
    </message>
    <message>
        <source>この名前では参加できません</source>
        <translation>This name cannot join</translation>
    </message>
    <message>
        <source>操作が速すぎます</source>
        <translation>Too many moves at once</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑが先に進んでいました</source>
        <translation>The game had moved on</translation>
    </message>
    <message>
        <source>ﾎｽﾄのｻｲｺﾛの種が読めません</source>
        <translation>The host&apos;s dice seed cannot be read</translation>
    </message>
    <message>
        <source>ｻｲｺﾛは約束と違います</source>
        <translation>The dice are not the ones the host committed to</translation>
    </message>
    <message>
        <source>記録が読めません</source>
        <translation>The record cannot be read</translation>
    </message>
    <message>
        <source>記録を再生できません (%1 行目)</source>
        <translation>The record does not replay (line %1)</translation>
    </message>
    <message>
        <source>記録は見たとおりのｹﾞｰﾑです</source>
        <translation>The record is the game as seen here</translation>
    </message>
    <message>
        <source>記録は見たｹﾞｰﾑと %1 が違います</source>
        <translation>The record differs from the game seen here in %1</translation>
    </message>
    <message>
        <source>再接続をやめる</source>
        <translation>Stop Reconnecting</translation>
    </message>
    <message>
        <source>再接続をやめました</source>
        <translation>Stopped reconnecting</translation>
    </message>
    <message>
        <source>この席はほかの接続に引き継がれました</source>
        <translation>Another connection has taken over this seat</translation>
    </message>
    <message>
        <source>ﾎｽﾄとの接続が切れました。再接続しています</source>
        <translation>The link to the host is lost; reconnecting</translation>
    </message>
    <message>
        <source>ﾎｽﾄにつながらないので再接続をやめました</source>
        <translation>The host cannot be reached; stopped reconnecting</translation>
    </message>
    <message>
        <source>ﾎｽﾄに再接続しました</source>
        <translation>Reconnected to the host</translation>
    </message>
    <message>
        <source>ﾎｽﾄはこの席を受け付けませんでした</source>
        <translation>The host no longer takes this seat</translation>
    </message>
    <message>
        <source>この席の乱数はｻｲｺﾛに入っていません</source>
        <translation>The dice were made without this seat&apos;s nonce</translation>
    </message>
</context>
<context>
    <name>tw::ui::Notice</name>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
</context>
<context>
    <name>tw::ui::RestDialog</name>
    <message>
        <source>一回休み</source>
        <translation>Miss a Turn</translation>
    </message>
    <message>
        <source>わたし</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>ｻﾝは一回休みです</source>
        <translation>misses a turn.</translation>
    </message>
</context>
<context>
    <name>tw::ui::ResultsForm</name>
    <message>
        <source>結果発表</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>END</source>
        <translation>END</translation>
    </message>
</context>
<context>
    <name>tw::ui::SettingsDialog</name>
    <message>
        <source>環境設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ﾏｯﾌﾟ画面</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>ﾏｯﾌﾟの自動移動</source>
        <translation>Map follows</translation>
    </message>
    <message>
        <source>ｺﾏの自動移動</source>
        <translation>Auto walk</translation>
    </message>
    <message>
        <source>ｲﾝﾀｰﾊﾞﾙ</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>ﾐﾘ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>(1000ﾐﾘ秒 = 1秒)</source>
        <translation>(1000 ms = 1 s)</translation>
    </message>
    <message>
        <source>CPU （ESCで一時停止)</source>
        <translation>CPU (Esc pauses)</translation>
    </message>
    <message>
        <source>思考速度</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>値が小さいほど高速</source>
        <translation>Smaller is faster</translation>
    </message>
    <message>
        <source>ﾎﾞﾀﾝも任せる</source>
        <translation>CPU presses buttons</translation>
    </message>
    <message>
        <source>担当</source>
        <translation>Played by</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>結果を表示してｹﾞｰﾑを終了する</source>
        <translation>Show results, end game</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1には 0 から 65535 までの整数を入れて下さい</source>
        <translation>Enter a whole number from 0 to 65535 for %1.</translation>
    </message>
    <message>
        <source>CPU ふつう</source>
        <translation>CPU Normal</translation>
    </message>
    <message>
        <source>CPU つよい</source>
        <translation>CPU Strong</translation>
    </message>
    <message>
        <source>ネット</source>
        <translation>Remote</translation>
    </message>
</context>
<context>
    <name>tw::ui::WindowHost</name>
    <message>
        <source>ﾈｯﾄの対戦(&amp;N)...</source>
        <translation>&amp;Network Game...</translation>
    </message>
    <message>
        <source>チャット</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>tw::ui::Wizard</name>
    <message>
        <source>次へ(&amp;N) &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>完了(&amp;F)</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>TallowinStageﾌｧｲﾙ (*.TWS)</source>
        <translation>Tallowin stages (*.TWS)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの選択</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>%1は %2 から %3 までにして下さい</source>
        <translation>%1 must be from %2 to %3.</translation>
    </message>
    <message>
        <source>%1は数値で入力して下さい</source>
        <translation>%1 must be a number.</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑｳｨｻﾞｰﾄﾞ</source>
        <translation>Game Wizard</translation>
    </message>
    <message>
        <source>&lt; 戻る(&amp;B)</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞﾌｧｲﾙの選択</source>
        <translation>Choose a stage file</translation>
    </message>
    <message>
        <source>各ﾌﾟﾚｲﾔｰの名前</source>
        <translation>Players&apos; names</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ開始時の各ﾌﾟﾚｲﾔｰの所持金</source>
        <translation>Players&apos; money at the start</translation>
    </message>
    <message>
        <source>ﾙｰﾙの設定</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>「Brasketo」ｼﾘｰｽﾞ 第一弾</source>
        <translation>The “Brasketo” series, part one</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>続き</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙ</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>Cols</translation>
    </message>
    <message>
        <source>縦幅</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>人用</source>
        <translation>players</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>名前は %1 ﾊﾞｲﾄ (全角で %2 文字) までです</source>
        <translation>A name holds at most %1 bytes (%2 full-width characters).</translation>
    </message>
    <message>
        <source>ﾏｽの金額</source>
        <translation>Square amounts</translation>
    </message>
    <message>
        <source>ﾗﾝﾀﾞﾑ</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>定額制</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>金額の定着</source>
        <translation>Amounts stay</translation>
    </message>
    <message>
        <source>最高額</source>
        <translation>Highest</translation>
    </message>
    <message>
        <source>最低額</source>
        <translation>Lowest</translation>
    </message>
    <message>
        <source>( 5桁まで )</source>
        <translation>(up to 5&#xa0;digits)</translation>
    </message>
    <message>
        <source>金額の変化の割合</source>
        <translation>Step of amounts</translation>
    </message>
    <message>
        <source>お金の授受</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>その場で</source>
        <translation>At once</translation>
    </message>
    <message>
        <source>ﾏｽにためる</source>
        <translation>On the square</translation>
    </message>
    <message>
        <source>ﾀｰﾝ</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <source>ﾀｰﾝの制限</source>
        <translation>Round limit</translation>
    </message>
    <message>
        <source>ﾀｰﾝ</source>
        <comment>after the number of rounds</comment>
        <translation>rounds</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを指定して下さい</source>
        <translation>Choose a file.</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞﾌｧｲﾙを読み込めません</source>
        <translation>The stage file cannot be read.</translation>
    </message>
    <message>
        <source>%1の所持金</source>
        <translation>%1&apos;s money</translation>
    </message>
    <message>
        <source>最低額は最高額以下にして下さい</source>
        <translation>Lowest must not be above highest.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの読み込み</source>
        <translation>Load File</translation>
    </message>
    <message>
        <source>ネットの対戦に参加</source>
        <translation>Join a network game</translation>
    </message>
    <message>
        <source>ｱﾄﾞﾚｽ</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>ﾎｽﾄ:ﾎﾟｰﾄ</source>
        <translation>host:port</translation>
    </message>
    <message>
        <source>参加ｺｰﾄﾞ</source>
        <translation>Join code</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>席</source>
        <translation>Seat</translation>
    </message>
    <message>
        <source>空いている席</source>
        <translation>Any free seat</translation>
    </message>
    <message>
        <source>観戦</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>ｱﾄﾞﾚｽは ﾎｽﾄ:ﾎﾟｰﾄ の形で入力して下さい</source>
        <translation>Enter the address as host:port</translation>
    </message>
    <message>
        <source>参加ｺｰﾄﾞは%1文字です</source>
        <translation>The join code has %1 characters</translation>
    </message>
    <message>
        <source>この名前では参加できません</source>
        <translation>This name cannot join</translation>
    </message>
    <message>
        <source>ﾈｯﾄで開く</source>
        <translation>Host it</translation>
    </message>
    <message>
        <source>ﾎｽﾄがｹﾞｰﾑを始めるのを待っています</source>
        <translation>Waiting for the host to start the game</translation>
    </message>
</context>
<context>
    <name>tw::view::BoardArea</name>
    <message>
        <source>道のマス</source>
        <translation>Path square</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟのマス</source>
        <translation>Warp square</translation>
    </message>
    <message>
        <source>一回休みのマス</source>
        <translation>Rest square</translation>
    </message>
    <message>
        <source>ｲﾍﾞﾝﾄのマス</source>
        <translation>Event square</translation>
    </message>
    <message>
        <source>空白のマス</source>
        <translation>Blank square</translation>
    </message>
    <message>
        <source>種類 %1 のマス</source>
        <translation>Square of kind %1</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>お金のマス(ﾌﾟﾗｽ）: 止まった人が金額を受け取ります</source>
        <translation>Money square, plus: the lander receives the amount</translation>
    </message>
    <message>
        <source>お金のマス(ﾏｲﾅｽ）: 止まった人が金額を支払います</source>
        <translation>Money square, minus: the lander pays the amount</translation>
    </message>
    <message>
        <source>金額: %1 Gold</source>
        <translation>Amount: %1 Gold</translation>
    </message>
    <message>
        <source>金額: まだなし (ここで止まった時に決まります)</source>
        <translation>Amount: none yet, drawn when a walk ends here</translation>
    </message>
    <message>
        <source>持ち主: %1</source>
        <translation>Owner: %1</translation>
    </message>
    <message>
        <source>数字ｷｰ %1 でここへ進めます</source>
        <translation>Press %1 to step here</translation>
    </message>
</context>
</TS>
