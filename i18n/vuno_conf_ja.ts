<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ComponentBattery</name>
    <message>
        <source>Battery low: charge Vuno X soon.</source>
        <translation>バッテリー残量が少なくなっています。Vuno X を早めに充電してください。</translation>
    </message>
    <message>
        <source>Firmware version %1</source>
        <translation>ファームウェア バージョン %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>バッテリー残量 %1 パーセント</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Battery low: %1 %</source>
        <translation>バッテリー残量低下: %1 %</translation>
    </message>
</context>
<context>
    <name>ComponentUnitHeader</name>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>Address %1</source>
        <translation>アドレス %1</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>ファームウェア %1</translation>
    </message>
    <message>
        <source>Battery %1 percent</source>
        <translation>バッテリー残量 %1 パーセント</translation>
    </message>
    <message>
        <source>Other units…</source>
        <translation>ほかの機器…</translation>
    </message>
</context>
<context>
    <name>ComponentRestoreOffer</name>
    <message>
        <source>Restore the settings from %1</source>
        <translation>%1 の設定を復元</translation>
    </message>
    <message>
        <source>Restore the settings from %1: %2</source>
        <translation>%1 の設定を復元: %2</translation>
    </message>
    <message>
        <source>Writes the remembered settings to the Vuno X.</source>
        <translation>記憶している設定を Vuno X に書き込みます。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Keeps the Vuno X&apos;s settings as they are. The remembered ones stay under Earlier tunings.</source>
        <translation>Vuno X の設定をそのままにします。記憶している設定は「以前の設定」に残ります。</translation>
    </message>
</context>
<context>
    <name>PageConfig</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>From %1 to %2.</source>
        <translation>%1から%2まで。</translation>
    </message>
    <message>
        <source>Connecting to Vuno X</source>
        <translation>Vuno X に接続しています</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Press for the other side.</source>
        <translation>押すと反対側に切り替わります。</translation>
    </message>
    <message>
        <source>Press to search again.</source>
        <translation>押すと再検索します。</translation>
    </message>
    <message>
        <source>Searching again in %1 s</source>
        <translation>%1 秒後に再検索します</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>Press to try again.</source>
        <translation>押すともう一度試します。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Vuno X connected again</source>
        <translation>Vuno X に再接続しました</translation>
    </message>
    <message>
        <source>Numbers beside the sliders</source>
        <translation>スライダーの横に数値を表示</translation>
    </message>
    <message>
        <source>Shows each slider&apos;s value as a number. Only this window changes, not the Vuno X.</source>
        <translation>各スライダーの値を数値で表示します。変わるのはこのウィンドウだけで、Vuno X は変わりません。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>The Bluetooth adapter is powered off.</source>
        <translation>Bluetooth アダプターの電源がオフです。</translation>
    </message>
    <message>
        <source>Error connecting to device.</source>
        <translation>デバイスへの接続中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Could not find Vuno X</source>
        <translation>Vuno X が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Several Vuno X are in range. Choose one.</source>
        <translation>複数の Vuno X が範囲内にあります。1 台を選んでください。</translation>
    </message>
    <message>
        <source>Invalid device</source>
        <translation>無効なデバイスです。</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>デバイスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t write to device</source>
        <translation>デバイスに書き込めません。</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断されました。</translation>
    </message>
    <message>
        <source>Received invalid message from device</source>
        <translation>デバイスから無効なメッセージを受信しました。</translation>
    </message>
    <message>
        <source>Received error code from vuno</source>
        <translation>Vuno からエラーコードを受信しました。</translation>
    </message>
    <message>
        <source>Error getting Vuno configs</source>
        <translation>Vuno の設定を取得できませんでした。</translation>
    </message>
    <message>
        <source>The Bluetooth service is not running.</source>
        <translation>Bluetooth サービスが起動していません。</translation>
    </message>
    <message>
        <source>No Bluetooth adapter found.</source>
        <translation>Bluetooth アダプターが見つかりません。</translation>
    </message>
    <message>
        <source>The Bluetooth search failed.</source>
        <translation>Bluetooth の検索に失敗しました。</translation>
    </message>
    <message>
        <source>Connection error; connecting again in 3 seconds</source>
        <translation>接続エラー。3 秒後に再接続します</translation>
    </message>
    <message>
        <source>The Vuno X did not take the new %1 setting; it stays at %2.</source>
        <translation>Vuno X は新しい %1 の設定を受け付けませんでした。%2 のままです。</translation>
    </message>
    <message>
        <source>The new %1 setting did not reach the Vuno X; it stays at %2.</source>
        <translation>新しい %1 の設定は Vuno X に届きませんでした。%2 のままです。</translation>
    </message>
    <message>
        <source>The Vuno X did not confirm the new %1 setting; the page shows %2, the value it last confirmed.</source>
        <translation>Vuno X は新しい %1 の設定を確認しませんでした。最後に確認された値 %2 を表示しています。</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Undo %1 %2</source>
        <translation>元に戻す: %1 %2</translation>
    </message>
    <message>
        <source>%1 %2, now %3</source>
        <translation>%1 %2（現在 %3）</translation>
    </message>
    <message>
        <source>%1; %2 more</source>
        <translation>%1、ほか %2 件</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Battery %1&#xa0;%</source>
        <translation>バッテリー %1%</translation>
    </message>
    <message>
        <source>last used today %1</source>
        <translation>最終使用 今日 %1</translation>
    </message>
    <message>
        <source>last used %1</source>
        <translation>最終使用 %1</translation>
    </message>
    <message>
        <source>The file is too large for a tuning file: more than %1 KiB.</source>
        <translation>設定ファイルとしては大きすぎます（%1 KiB を超えています）。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルがありません。</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it is not UTF-8 text.</source>
        <translation>設定ファイルではありません。UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>The file is not a tuning file: its JSON is broken near character %1.</source>
        <translation>設定ファイルではありません。%1 文字目付近で JSON が壊れています。</translation>
    </message>
    <message>
        <source>The file is not a tuning file: it names no format version.</source>
        <translation>設定ファイルではありません。形式のバージョンが書かれていません。</translation>
    </message>
    <message>
        <source>The file has the format version %1; this program reads version %2.</source>
        <translation>ファイルの形式バージョンは %1 です。このプログラムが読めるのはバージョン %2 です。</translation>
    </message>
    <message>
        <source>The file holds no tunings.</source>
        <translation>ファイルに設定が入っていません。</translation>
    </message>
    <message>
        <source>Tuning %1 in the file has no name.</source>
        <translation>ファイルの %1 番目の設定に名前がありません。</translation>
    </message>
    <message>
        <source>Two tunings in the file are named &quot;%1&quot;.</source>
        <translation>ファイルに「%1」という名前の設定が二つあります。</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; names an unknown setting, &apos;%2&apos;.</source>
        <translation>設定「%1」に不明な項目 &apos;%2&apos; があります。</translation>
    </message>
    <message>
        <source>The tuning &quot;%1&quot; sets none of the settings.</source>
        <translation>設定「%1」には設定項目が一つもありません。</translation>
    </message>
    <message>
        <source>In the tuning &quot;%1&quot;, &apos;%2&apos; is %3; it must be a whole number from %4 to %5.</source>
        <translation>設定「%1」の &apos;%2&apos; は %3 です。%4 から %5 までの整数でなければなりません。</translation>
    </message>
    <message>
        <source>This is a folder or a device, not a file.</source>
        <translation>これはフォルダーかデバイスで、ファイルではありません。</translation>
    </message>
    <message>
        <source>The file could not be read (%1).</source>
        <translation>ファイルを読めませんでした (%1)。</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 を元に戻す</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>; </source>
        <translation>、</translation>
    </message>
    <message>
        <source>A tuning needs a name.</source>
        <translation>設定には名前が必要です。</translation>
    </message>
    <message>
        <source>A tuning&apos;s name is one line of at most 200 characters.</source>
        <translation>名前は 200 文字以内の 1 行です。</translation>
    </message>
    <message>
        <source>A tuning named &quot;%1&quot; exists already.</source>
        <translation>「%1」という名前の設定はすでにあります。</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1; the last saved copy is kept.</source>
        <translation>設定を %1 に書き込めませんでした。最後に保存したコピーは残ります。</translation>
    </message>
    <message>
        <source>No Vuno X is loaded to take the tuning from.</source>
        <translation>設定を取得する Vuno X が読み込まれていません。</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>「%1」を保存しました。</translation>
    </message>
    <message>
        <source>The tunings could not be written to %1.</source>
        <translation>設定を %1 に書き込めませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n tuning(s) to %1.</source>
        <translation>
            <numerusform>%n 件の設定を %1 に書き出しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n tuning(s).</source>
        <translation>
            <numerusform>%n 件の設定を読み込みました。</numerusform>
        </translation>
    </message>
    <message>
        <source>tuning “%1”</source>
        <translation>設定 「%1」</translation>
    </message>
</context>
<context>
    <name>ComponentUndoButton</name>
    <message>
        <source>Takes back the last change. Ctrl+Z does the same, Ctrl+Shift+Z puts it back.</source>
        <translation>最後の変更を元に戻します。Ctrl+Z でも同じことができ、Ctrl+Shift+Z でやり直せます。</translation>
    </message>
</context>
<context>
    <name>ComponentEarlierTunings</name>
    <message>
        <source>Earlier tunings (%1)</source>
        <translation>以前の設定 (%1)</translation>
    </message>
    <message>
        <source>Lists the tunings this Vuno X had before; each can be put back.</source>
        <translation>この Vuno X の以前の設定を一覧にします。どれでも元に戻せます。</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>復元: %1</translation>
    </message>
    <message>
        <source>Writes this tuning to the Vuno X. The tuning it replaces stays among the earlier tunings.</source>
        <translation>この設定を Vuno X に書き込みます。置き換えられた設定は以前の設定に残ります。</translation>
    </message>
</context>
<context>
    <name>UnitList</name>
    <message>
        <source>near</source>
        <translation>近い</translation>
    </message>
    <message>
        <source>far</source>
        <translation>遠い</translation>
    </message>
    <message>
        <source>%1 …%2</source>
        <translation>%1 …%2</translation>
    </message>
    <message>
        <source>this computer&apos;s pointer</source>
        <translation>このコンピューターのポインター</translation>
    </message>
    <message>
        <source>Address %1</source>
        <translation>アドレス %1</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>もう一度検索</translation>
    </message>
</context>
<context>
    <name>ComponentNamedTunings</name>
    <message>
        <source>Named tunings (%1)</source>
        <translation>名前付きの設定 (%1)</translation>
    </message>
    <message>
        <source>Tunings saved under a name, to apply to this or another Vuno X.</source>
        <translation>名前を付けて保存した設定。この Vuno X にも別の Vuno X にも適用できます。</translation>
    </message>
    <message>
        <source>Name, e.g. Anna, evenings</source>
        <translation>名前（例: 花子・夜）</translation>
    </message>
    <message>
        <source>Name for the current tuning</source>
        <translation>現在の設定の名前</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Saves the Vuno X&apos;s current settings under this name.</source>
        <translation>Vuno X の現在の設定をこの名前で保存します。</translation>
    </message>
    <message>
        <source>Shows what applying this tuning would change.</source>
        <translation>この設定を適用すると何が変わるかを表示します。</translation>
    </message>
    <message>
        <source>Applying it changes: %1</source>
        <translation>適用すると変わる項目: %1</translation>
    </message>
    <message>
        <source>The Vuno X holds this tuning already.</source>
        <translation>Vuno X はすでにこの設定です。</translation>
    </message>
    <message>
        <source>Apply “%1”</source>
        <translation>「%1」を適用</translation>
    </message>
    <message>
        <source>Writes the changes above to the Vuno X; Undo takes them all back.</source>
        <translation>上の変更を Vuno X に書き込みます。元に戻すですべて取り消せます。</translation>
    </message>
    <message>
        <source>New name for “%1”</source>
        <translation>「%1」の新しい名前</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Rename “%1”</source>
        <translation>「%1」の名前を変更</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出し…</translation>
    </message>
    <message>
        <source>Export “%1” to a file</source>
        <translation>「%1」をファイルに書き出す</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation>「%1」を削除</translation>
    </message>
    <message>
        <source>The tuning can be put back with Undo delete.</source>
        <translation>「削除を元に戻す」で元に戻せます。</translation>
    </message>
    <message>
        <source>Undo delete of “%1”</source>
        <translation>「%1」の削除を元に戻す</translation>
    </message>
    <message>
        <source>Export all…</source>
        <translation>すべて書き出し…</translation>
    </message>
    <message>
        <source>Writes every named tuning to one file, to keep or send.</source>
        <translation>名前付きの設定をすべて 1 つのファイルに書き出します。保管や送付に使えます。</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>読み込み…</translation>
    </message>
    <message>
        <source>Adds the tunings of a file; a file with a fault adds nothing.</source>
        <translation>ファイルの設定を追加します。誤りのあるファイルからは何も追加しません。</translation>
    </message>
    <message>
        <source>Export tunings</source>
        <translation>設定の書き出し</translation>
    </message>
    <message>
        <source>Import tunings</source>
        <translation>設定の読み込み</translation>
    </message>
    <message>
        <source>Tuning files (*.json)</source>
        <translation>設定ファイル (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>バッテリー優先</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>バッテリー優先、自動電源オフ有効</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>パフォーマンス優先</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>ブザー</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>よく使うマウス機能を、手を使わずにジェスチャーで実行できます。</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>ダブルクリック補助</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>ダブルクリックの間隔</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>ジェスチャー</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>パフォーマンスとバッテリーの持ちを両立します。</translation>
    </message>
    <message>
        <source>High</source>
        <translation>強</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>ポインターの水平方向の速度</translation>
    </message>
    <message>
        <source>Horizontal sensitivity</source>
        <translation>水平方向の感度</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>長い</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>パフォーマンス モードでは、最高のパフォーマンスと最長のバッテリー持続時間のどちらかを選びます。</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短い</translation>
    </message>
    <message>
        <source>The delay is used only while the double-click assistant is on.</source>
        <translation>遅延はダブルクリック補助がオンのときだけ使われます。</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>ダブルクリック補助は、最初のクリックの後にポインターを止めて、ダブルクリックをしやすくします。</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>マウスにはブザーがあり、通知音を鳴らしてデバイスの操作を助けます。</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>震えフィルターは、震えによる意図しないポインターの動きを抑えます。</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>震えフィルター</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>装着側</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>ポインターの垂直方向の速度</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>垂直方向の感度</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>Vuno X を頭のどちら側に装着するかを選びます。</translation>
    </message>
    <message>
        <source>buzzer</source>
        <translation>ブザー</translation>
    </message>
    <message>
        <source>double-click assistant</source>
        <translation>ダブルクリック補助</translation>
    </message>
    <message>
        <source>double-click delay</source>
        <translation>ダブルクリックの間隔</translation>
    </message>
    <message>
        <source>gestures</source>
        <translation>ジェスチャー</translation>
    </message>
    <message>
        <source>horizontal speed</source>
        <translation>水平方向の感度</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>震えフィルター</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>装着側</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>垂直方向の感度</translation>
    </message>
</context>
</TS>
