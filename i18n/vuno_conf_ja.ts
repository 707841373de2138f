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
        <source>Horizontal sensitivity</source>
        <translation>水平方向の感度</translation>
    </message>
    <message>
        <source>Horizontal pointer speed</source>
        <translation>ポインターの水平方向の速度</translation>
    </message>
    <message>
        <source>Vertical sensitivity</source>
        <translation>垂直方向の感度</translation>
    </message>
    <message>
        <source>Vertical pointer speed</source>
        <translation>ポインターの垂直方向の速度</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Tremor filter</source>
        <translation>震えフィルター</translation>
    </message>
    <message>
        <source>The tremor filter reduces unwanted pointer movement caused by shaking.</source>
        <translation>震えフィルターは、震えによる意図しないポインターの動きを抑えます。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>ジェスチャー</translation>
    </message>
    <message>
        <source>Commonly used mouse features can be activated by gestures hands free.</source>
        <translation>よく使うマウス機能を、手を使わずにジェスチャーで実行できます。</translation>
    </message>
    <message>
        <source>Usage side</source>
        <translation>装着側</translation>
    </message>
    <message>
        <source>Which side of your head Vuno X is worn.</source>
        <translation>Vuno X を頭のどちら側に装着するかを選びます。</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Double-click assistant</source>
        <translation>ダブルクリック補助</translation>
    </message>
    <message>
        <source>The double-click assistant helps you perform a double-click more easily by stopping the cursor after the first click.</source>
        <translation>ダブルクリック補助は、最初のクリックの後にポインターを止めて、ダブルクリックをしやすくします。</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短い</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>長い</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>ブザー</translation>
    </message>
    <message>
        <source>The mouse has a buzzer that plays notification sounds to assist you in using the device.</source>
        <translation>マウスにはブザーがあり、通知音を鳴らしてデバイスの操作を助けます。</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Best performance</source>
        <translation>パフォーマンス優先</translation>
    </message>
    <message>
        <source>Good performance and battery life.</source>
        <translation>パフォーマンスとバッテリーの持ちを両立します。</translation>
    </message>
    <message>
        <source>Best battery life, automatic power off enabled</source>
        <translation>バッテリー優先、自動電源オフ有効</translation>
    </message>
    <message>
        <source>Best battery life</source>
        <translation>バッテリー優先</translation>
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
        <source>Low</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>強</translation>
    </message>
    <message>
        <source>Press for the other side.</source>
        <translation>押すと反対側に切り替わります。</translation>
    </message>
    <message>
        <source>Double-click delay</source>
        <translation>ダブルクリックの間隔</translation>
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
        <source>Performance mode chooses between the best performance and the longest battery life.</source>
        <translation>パフォーマンス モードでは、最高のパフォーマンスと最長のバッテリー持続時間のどちらかを選びます。</translation>
    </message>
    <message>
        <source>Press to try again.</source>
        <translation>押すともう一度試します。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度試す</translation>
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
        <source>horizontal speed</source>
        <translation>水平方向の感度</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>垂直方向の感度</translation>
    </message>
    <message>
        <source>tremor filter</source>
        <translation>震えフィルター</translation>
    </message>
    <message>
        <source>double-click delay</source>
        <translation>ダブルクリックの間隔</translation>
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
        <source>gestures</source>
        <translation>ジェスチャー</translation>
    </message>
    <message>
        <source>performance mode</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>usage side</source>
        <translation>装着側</translation>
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
</TS>
